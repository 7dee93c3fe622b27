#include "layout/model/LigneChamps.h"

#include "foundation/SectionTexte.h"
#include "platform/Conversions.h"

std::string ChampI(int64_t v) { return platform::IntToStr(v) + "\u00B7"; }

std::string ChampT(const std::string& texte) { return NettoyerChamp(texte) + "\u00B7"; }

#include "platform/Erreurs.h"

void RelancerAvecLieu(const std::string& lieu)
{
    using namespace platform;
    try {
        throw;
    } catch (const EConvertError& e) {
        throw EConvertError(lieu + e.Message());
    } catch (const ERangeError& e) {
        throw ERangeError(lieu + e.Message());
    } catch (const EIntOverflow& e) {
        throw EIntOverflow(lieu + e.Message());
    } catch (const EInvalidCast& e) {
        throw EInvalidCast(lieu + e.Message());
    } catch (const EFileError& e) {
        throw EFileError(lieu + e.Message());
    } catch (const Exception& e) {
        throw Exception(lieu + e.Message());
    }
}
