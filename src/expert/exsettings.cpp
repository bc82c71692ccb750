/*
 * Holds the settings record the expert seats share and builds the pimc record.
 */
#include "expert/exsettings.h"

EXPERTSETTINGS expertsettings;

EXPERTSETTINGS pimcsettings() {
    // Starts from the defaults, so a field not set below, such as inferencetries, follows them.
    EXPERTSETTINGS settings;
    settings.playsamples = 192;
    settings.discardsamples = 96;
    settings.bidsamples = 160;
    settings.buriedupcard = false;
    settings.passedupcard = false;
    settings.statedtiebreak = false;
    settings.leadsamples = 0;
    settings.passedlast = 1;
    settings.passedthird = 1;
    settings.ownsecondround = false;
    settings.modelledbidders = false;
    return settings;
}
