// the lookup window module
