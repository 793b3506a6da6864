/*
 * Describes the device through one shared record: Configure replaces it, and the getters read
 * single fields of it through Info, so a change shows at the next call.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/EnumTable.hpp"

namespace engine {

/// Device languages, numbered as the engine this one stands in for numbered them.
ENGINE_ENUM(SystemLanguage, std::int32_t, Afrikaans = 0, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese,
            Czech, Danish, Dutch, English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian,
            Icelandic, Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese,
            Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian,
            Vietnamese, ChineseSimplified, ChineseTraditional, Unknown, Hugarian = 18)

/// Facts about the device. Tests and scripts set them; the framework reads them.
struct DeviceInfo {
    // Hugarian and Hungarian both have the value 18, so comparing this field cannot tell them
    // apart, and a switch can list only one of them.
    SystemLanguage language = SystemLanguage::English;
    int processorCount = 8;
    int processorFrequency = 2400;  ///< MHz
    int systemMemorySize = 4096;    ///< MB
    int graphicsMemorySize = 1024;  ///< MB
    std::string operatingSystem = "Android OS 13 / API-33";
    std::string deviceModel = "ZUV Test Phone";
};

class SystemInfo {
public:
    static const DeviceInfo& Info();
    // Replaces the whole record; to change one field, start from a copy of Info(), or the others
    // return to the defaults.
    static void Configure(DeviceInfo info);

    static SystemLanguage systemLanguage() { return Info().language; }
    static int processorCount() { return Info().processorCount; }
    static int processorFrequency() { return Info().processorFrequency; }
    static int systemMemorySize() { return Info().systemMemorySize; }
    static int graphicsMemorySize() { return Info().graphicsMemorySize; }
    // Refers to the shared record, so a kept reference shows the new text after Configure; copy
    // the string to keep the old one.
    static const std::string& operatingSystem() { return Info().operatingSystem; }
    static const std::string& deviceModel() { return Info().deviceModel; }
};

}  // namespace engine
