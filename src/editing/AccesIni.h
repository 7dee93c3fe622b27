#pragma once
// Reads or writes one field of a program's options record under its key, so
// that a program lists its keys once and the reader and the writer can never
// disagree on a key. A key missing from the file reads as the default given
// with it; a number that is not one, or a real that is not finite, too.
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/IniFile.h"

struct TAccesIni {
    platform::TMemIniFile& ini;
    bool lire;

    void B(const char* section, const std::string& cle, bool& v, bool d)
    {
        if (lire)
            v = ini.ReadBool(section, cle, d);
        else
            ini.WriteBool(section, cle, v);
    }
    void I(const char* section, const std::string& cle, int32_t& v, int32_t d)
    {
        if (lire)
            v = ini.ReadInteger(section, cle, d);
        else
            ini.WriteInteger(section, cle, v);
    }
    // A byte: a value outside 0 to 255 reads as the default.
    void O(const char* section, const std::string& cle, uint8_t& v, uint8_t d)
    {
        if (lire) {
            const int32_t x = ini.ReadInteger(section, cle, d);
            v = x >= 0 && x <= 255 ? static_cast<uint8_t>(x) : d;
        } else {
            ini.WriteInteger(section, cle, v);
        }
    }
    void R(const char* section, const std::string& cle, double& v, double d)
    {
        if (lire) {
            v = ini.ReadFloat(section, cle, d);
            if (!std::isfinite(v))
                v = d;
        } else {
            ini.WriteFloat(section, cle, v);
        }
    }
    void S(const char* section, const std::string& cle, std::string& v, const std::string& d)
    {
        if (lire)
            v = ini.ReadString(section, cle, d);
        else
            ini.WriteString(section, cle, v);
    }
};
