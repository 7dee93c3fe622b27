/*
 * Reads, writes, copies and describes a symbol's gates, simulator parameters, contacts and
 * cross-reference entries. Constructors that take a line split it with SeparerData, and the field
 * readers then work on that split, so no other line may be split in between. The cross-reference
 * entry is the composite one: it owns its contacts, reads them from the tail of its own line,
 * writes them back there, and frees them when they are replaced or when it is destroyed.
 */
#include "schematic/model/ElementsSymbole.h"

#include <memory>

#include "foundation/SectionTexte.h"
#include "foundation/Texte.h"
#include "primitives/Champs.h"
#include "primitives/OperationsModele.h"
#include "schematic/model/EcritureLigne.h"

// ---------------------------------------------------------------- TPorte

TPorte::TPorte(std::string_view ligne)
{
    SeparerData(ligne);
    for (int i = 0; i < NombreSlotPorte; ++i) Table[static_cast<size_t>(i)] = ChampEntier(i);
}

TAncetre* TPorte::Dupliquer() const
{
    return DupliquerParAssign(*this);
}

void TPorte::EcrireChamps(TEcritureDocument& e) const
{
    // Unused slots are written as -1 rather than left out, so that slot i is found again at field
    // i.
    for (int32_t n : Table) e.Entier(n);
    e.Entier(0);
}

// ---------------------------------------------------------------- THestrun

THestrun::THestrun(std::string_view ligne)
{
    SeparerData(ligne);
    Chaine = ChampTexte(0);
    Nom = ChampTexte(1);
    Valeur = ChampTexte(2);
}

TAncetre* THestrun::Dupliquer() const
{
    return DupliquerParAssign(*this);
}

void THestrun::EcrireChamps(TEcritureDocument& e) const
{
    e.Champ(Chaine).Champ(Nom).Champ(Valeur).Entier(0);
}

std::string THestrun::TexteInfo() const
{
    return Chaine + ", " + Nom + ", " + Valeur;
}

// ---------------------------------------------------------------- TContact

void TContact::LireChamps(int premier)
{
    TypNoNc = ChampOctet(premier);
    Borne = ChampTexte(premier + 1);
    TypCta = ChampEntier(premier + 2);
    Position = ChampTexte(premier + 3);
}

TContact* TContact::DepuisChamps(int premier)
{
    // The smart pointer frees the contact if reading a field throws; after release, the caller
    // owns it.
    auto c = std::make_unique<TContact>();
    c->LireChamps(premier);
    return c.release();
}

TContact::TContact(std::string_view ligne)
{
    SeparerData(ligne);
    LireChamps(0);
}

TAncetre* TContact::Dupliquer() const
{
    return DupliquerParAssign(*this);
}

void TContact::EcrireChamps(TEcritureDocument& e) const
{
    e.Entier(TypNoNc).Champ(Borne).Entier(TypCta).Champ(Position).Entier(0);
}

// ---------------------------------------------------------------- TRefCroise

TRefCroise::TRefCroise(std::string_view ligne)
{
    SeparerData(ligne);
    Fichier.Path = ChampTexte(0);
    Fichier.Name = ChampTexte(1);
    Libre = ChampBooleen(2);
    Esclave.ID = ChampEntier(3);
    Esclave.Folio = ChampEntier(4);
    Esclave.Position = ChampTexte(5);
    Esclave.TypNoNc = ChampOctet(6);
    Esclave.TypCta = ChampEntier(7);
    Contacts.Plusieur = ChampBooleen(8);
    // The entry itself takes ten fields, 0 to 8 and a closing 0, and each contact five. A line of
    // 20 fields gives (20 - 10) / 5 = 2 contacts, starting at fields 10 and 15. The division drops
    // an incomplete last group.
    const int n = NombreChamps() > 10 ? (NombreChamps() - 10) / 5 : 0;
    try {
        for (int k = 0; k < n; ++k) Contacts.LCt.Add(TContact::DepuisChamps(10 + 5 * k));
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the contacts
        // already read must be freed here.
        Contacts.LCt.FreeObjetPointe();
        throw;
    }
}

TRefCroise::~TRefCroise()
{
    Contacts.LCt.FreeObjetPointe();
}

void TRefCroise::Assign(const TAncetre& Source)
{
    const auto& s = SourceDeClasse<TRefCroise>(Source);
    Fichier = s.Fichier;
    Libre = s.Libre;
    Esclave = s.Esclave;
    // A copied entry keeps its contacts: the master's table shows their
    // terminals, and a placed copy of the symbol must not lose them.
    if (&s == this) return;
    // The test for self-assignment has to come before this: freeing would destroy the contacts
    // about to be duplicated.
    Contacts.LCt.FreeObjetPointe();
    Contacts.Plusieur = s.Contacts.Plusieur;
    s.Contacts.LCt.Dupliquer(Contacts.LCt);
}

TAncetre* TRefCroise::Dupliquer() const
{
    return DupliquerParAssign(*this);
}

void TRefCroise::EcrireChamps(TEcritureDocument& e) const
{
    e.Champ(Fichier.Path).Champ(Fichier.Name).Booleen(Libre).Entiers({Esclave.ID, Esclave.Folio});
    e.Champ(Esclave.Position).Entiers({Esclave.TypNoNc, Esclave.TypCta}).Booleen(Contacts.Plusieur).Entier(0);
    // Each contact writes four fields and a closing 0, the step of five that the reading
    // constructor counts on.
    for (int i = 0; i < Contacts.LCt.Count(); ++i) Contact(i)->EcrireChamps(e);
}

std::string TContact::TexteInfo() const
{
    return "NO/NC=" + TextePosRefCroise(TypNoNc) + ", " + "Type=" + TexteTypeContact(TypCta) + ", " + "Borne=" + Borne
           + ", " + "Pos=" + Position;
}

void TRefCroise::AffecterContact(const TListObjetV& contacts)
{
    // Given its own list, the entry stays as it is, Plusieur included; freeing first would destroy
    // the source.
    if (&contacts == &Contacts.LCt) return;
    Contacts.LCt.FreeObjetPointe();
    contacts.Dupliquer(Contacts.LCt);
    // Set whatever the number of contacts received, even none.
    Contacts.Plusieur = true;
}

std::string TRefCroise::TexteInfo() const
{
    return PathName() + ", " + "Libre=" + TexteBoolean(Libre, 2) + ", " + "Pos=" + Esclave.Position + ", "
           + "NO/NC=" + TextePosRefCroise(Esclave.TypNoNc) + ", " + "Contacts=" + std::to_string(Contacts.LCt.Count());
}

std::string TexteAffRefCroise(uint8_t a)
{
    static const char* const textes[] = {"croix", "tableau", "liste", "aucune"};
    // The bound repeats the length of the table, so a new mode needs both changed.
    return a < 4 ? textes[a] : std::string();
}

std::string TextePosRefCroise(uint8_t p)
{
    static const char* const textes[] = {"Néant", "Contact N.O.", "Contact N.C."};
    return p < 3 ? textes[p] : std::string();
}

std::string TexteTypeContact(int32_t t)
{
    // The row is the type's number as stored in files, so inserting a row in the middle would
    // rename existing contacts. Type 2 gives "Temporisé - ( T )".
    static const char* const noms[NombreTypeContact][2] = {
        {"Néant", ""},          {"Puissance", "P"},          {"Temporisé", "T"}, {"Temporisé décalé", "TD"},
        {"Temporisé Repos", "TR"}, {"Temporisé Travail", "TT"}, {"Clignotant", "C"}, {"Décalé", "D"},
        {"Autre", "A"},         {"Spécial", "S"}};
    if (t < 0 || t >= NombreTypeContact)
        return {};
    return std::string(noms[t][0]) + " - " + "( " + noms[t][1] + " )";
}
