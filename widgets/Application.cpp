// filled by the application object
