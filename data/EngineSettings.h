#pragma once

#include <string>

namespace spravka::data {

// The application's date formatting, which the engine settings may set.
struct DateFormatting {
    std::string shortDateFormat = "dd.MM.yyyy";
    char dateSeparator = '.';
};
DateFormatting& applicationDateFormatting();

enum class ServerType { Local, Remote, Internet };

// The engine's process-wide settings; at most one instance exists at a time.
class EngineSettings {
public:
    EngineSettings();
    ~EngineSettings();
    EngineSettings(const EngineSettings&) = delete;
    EngineSettings& operator=(const EngineSettings&) = delete;

    // The engine keeps at most 11 characters. With the date switch on, it also sets the application's short date
    // format (C and Y in either case become y) and date separator (the first character none of C, Y, M, D).
    void setDateFormat(const std::string& format);
    void setNumDecimals(int decimals) { numDecimals_ = decimals; }
    void setDateSwitch(bool on) { dateSwitch_ = on; }
    void setShowDeleted(bool show) { showDeleted_ = show; }
    void setServerTypes(unsigned types) { serverTypes_ = types; }
    void setNumCachedTables(int count) { numCachedTables_ = count; }
    void setNumCachedCursors(int count) { numCachedCursors_ = count; }

    const std::string& dateFormat() const { return dateFormat_; }
    int numDecimals() const { return numDecimals_; }
    bool showDeleted() const { return showDeleted_; }
    unsigned serverTypes() const { return serverTypes_; }
    int numCachedTables() const { return numCachedTables_; }
    int numCachedCursors() const { return numCachedCursors_; }

    static constexpr unsigned localServer = 1u << unsigned(ServerType::Local);

private:
    std::string dateFormat_ = "MM/DD/CCYY";
    int numDecimals_ = 2;
    bool dateSwitch_ = true;
    bool showDeleted_ = false;
    unsigned serverTypes_ = localServer;
    int numCachedTables_ = 0;
    int numCachedCursors_ = 25;
};

}  // namespace spravka::data
