#pragma once
// What a reading gives, as one text to compare: "= " and its value, or the
// class and message of the error it raised.
#include <string>
#include <typeinfo>

#include "platform/Erreurs.h"

template <class F>
std::string ResultatLecture(F&& lire)
{
    try {
        return "= " + lire();
    } catch (const platform::Exception& e) {
        return std::string(typeid(e).name()) + ": " + e.Message();
    }
}
