/*
 * Groups names under the value they share. Both adding methods go through EnrDe, which finds the
 * value's record by a linear search or appends a new one, and Lignes then prints the records
 * through Text in that same order.
 */
#include "foundation/ListeValeurs.h"

#include <memory>

#include "platform/Codec1252.h"
#include "platform/Conversions.h"

std::string TEnr::Text(bool tabulaire) const
{
    std::string r;
    for (int i = 0; i < Nom.Count(); ++i) {
        if (i > 0) r += ", ";
        r += Nom[i];
    }
    r += tabulaire ? "\t\t" : ": ";
    return r + platform::IntToStr(Nom.Count()) + " x " + Valeur;
}

namespace {

bool NomPresent(const TEnr& e, const std::string& nom)
{
    for (const std::string& n : e.Nom.Lignes())
        if (platform::EgalSansCasse(n, nom)) return true;
    return false;
}

} // namespace

TEnr* TListEnr::ValeurExiste(const std::string& valeur) const
{
    for (int i = 0; i < Count(); ++i) {
        TEnr* e = Enr(i);
        if (e && e->Valeur == valeur) return e;
    }
    return nullptr;
}

TEnr* TListEnr::EnrDe(const std::string& valeur)
{
    if (TEnr* e = ValeurExiste(valeur)) return e;
    // Held by the unique_ptr until Add has returned, so a throwing Add does not leak the record;
    // release then leaves it to the list's owner.
    auto nouveau = std::make_unique<TEnr>();
    nouveau->Valeur = valeur;
    Add(nouveau.get());
    return nouveau.release();
}

void TListEnr::AddNewSimple(const std::string& nom, const std::string& valeur)
{
    EnrDe(valeur)->Nom.Add(nom);
}

void TListEnr::AddNewCIPorte(const std::string& nom, const std::string& valeur)
{
    TEnr* e = EnrDe(valeur);
    if (!NomPresent(*e, nom)) e->Nom.Add(nom);
}

std::string TListEnr::Text(int i, bool tabulaire) const
{
    TEnr* e = Enr(i);
    return e ? e->Text(tabulaire) : std::string();
}

std::vector<std::string> TListEnr::Lignes(bool tabulaire, bool separer) const
{
    std::vector<std::string> r;
    char32_t precedent = U' ';
    for (int i = 0; i < Count(); ++i) {
        std::string l = Text(i, tabulaire);
        // Decoded first because different accented letters can share their first UTF-8 byte: É and
        // È both start with 0xC3.
        const std::u32string u = platform::Utf8VersUtf32(l);
        // An empty line, as a null record gives, counts as starting with a space.
        const char32_t premier = u.empty() ? U' ' : u[0];
        if (separer && premier != precedent)
            r.emplace_back();
        precedent = premier;
        r.push_back(std::move(l));
    }
    return r;
}
