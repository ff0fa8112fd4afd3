/*
 * Holds the engine's settings and passes a new date format on to the application's shared
 * DateFormatting. The date switch is consulted only while setDateFormat runs, so it must be set
 * first; changing it later alters nothing already set.
 */
#include "data/EngineSettings.h"

#include "data/DatabaseError.h"

namespace spravka::data {

namespace {
int instances = 0;

bool isDatePart(char c) {
    switch (c) {
        case 'C':
        case 'c':
        case 'Y':
        case 'y':
        case 'M':
        case 'm':
        case 'D':
        case 'd':
            return true;
        default:
            return false;
    }
}
}  // namespace

DateFormatting& applicationDateFormatting() {
    static DateFormatting formatting;
    return formatting;
}

EngineSettings::EngineSettings() {
    // Throwing before the count rises keeps it right, since no destructor runs for an object whose
    // constructor threw.
    if (instances > 0) throw DatabaseError("Only one AdsSettings component is allowed per application");
    ++instances;
}

EngineSettings::~EngineSettings() {
    --instances;
}

void EngineSettings::setDateFormat(const std::string& format) {
    dateFormat_ = format.substr(0, 11);
    if (!dateSwitch_) return;
    std::string shortFormat;
    for (char c : format)
        shortFormat += (c == 'C' || c == 'c' || c == 'Y' || c == 'y') ? 'y' : c;
    applicationDateFormatting().shortDateFormat = shortFormat;
    // For "DD/MM/CCYY" the loop above gives "DD/MM/yyyy" and this one "/". A format made of date
    // letters alone keeps the former separator.
    for (char c : format)
        if (!isDatePart(c)) {
            applicationDateFormatting().dateSeparator = c;
            break;
        }
}

}  // namespace spravka::data
