/*
 * Builds the "·"-ended fields of record lines and the place put before an error's message.
 */
#include "layout/model/LigneChamps.h"

#include "platform/Conversions.h"

using platform::IntToStr;

std::string ChampI(int64_t v) { return LigneEntiers({v}); }

std::string ChampT(const std::string& texte) { return NettoyerChamp(texte) + "\u00B7"; }

std::string TexteLieu(const TLieuLigne& Lieu, int indice)
{
    if (Lieu) return Lieu(indice);
    return "Ligne " + IntToStr(indice + 1) + " : ";
}

void SectionIncomplete(const TVueLignes& source, std::string_view nom, int lues, int attendues,
                       const TLieuLigne& Lieu)
{
    // Thrown only to be caught here: RelancerAvecLieu works on the exception being handled. With
    // lues at 0 the place is the header's own line.
    try {
        throw platform::ERangeError(TexteSectionIncomplete(nom, lues, attendues));
    } catch (const std::exception&) {
        RelancerAvecLieu(TexteLieu(Lieu, source.ChercherEntete(nom) + lues));
    }
}
