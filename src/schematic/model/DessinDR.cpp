/*
 * Reads, writes, copies and describes the drawings and pictures placed on a sheet. Each
 * constructor that takes a line splits it with SeparerData, then picks fields by index, and
 * EcrireChamps writes them in that same order, so the two must change together. Pictures keep a
 * sheet field of their own, which is why the sheet getter and setter try two types and why
 * TListLogoDR works directly on that field.
 */
#include "schematic/model/DessinDR.h"

#include <vector>

#include "foundation/Geometrie.h"
#include "foundation/SectionTexte.h"
#include "layout/model/ListeComposant.h"
#include "platform/Erreurs.h"
#include "platform/Conversions.h"
#include "primitives/Champs.h"
#include "primitives/OperationsModele.h"
#include "schematic/model/AgrandirPolice.h"
#include "schematic/model/EcritureLigne.h"
#include "schematic/model/LectureSection.h"

// ---------------------------------------------------------------- TCustomDessin

bool TCustomDessin::DansRectangle(TPoint P1, TPoint P2) const
{
    return PointDansRectangleHV(A1, P1, P2) && PointDansRectangleHV(A2, P1, P2);
}

void TCustomDessin::Normaliser()
{
    // Both corners are worked out before either is stored, since each needs the old A1 and A2. A1
    // (30, 10) with A2 (5, 40) becomes (5, 10) and (30, 40).
    const TPoint a{std::min(A1.X, A2.X), std::min(A1.Y, A2.Y)};
    const TPoint b{std::max(A1.X, A2.X), std::max(A1.Y, A2.Y)};
    A1 = a;
    A2 = b;
}

// ---------------------------------------------------------------- TDessinDsT

TDessinDsT::TDessinDsT(std::string_view ligne)
{
    SeparerData(ligne);
    A1 = ChampPoint(0);
    A2 = ChampPoint(2);
    Tipe = ChampOctet(4);
    Folio = ChampEntier(5);
    Style = ChampTraitStyle(6);
}

TAncetre* TDessinDsT::Dupliquer() const
{
    return DupliquerParAssign(*this, 0);
}

void TDessinDsT::Ordonner()
{
    // Sorting the coordinates of a line could turn it into the other diagonal: (0, 10)-(10, 0)
    // would become (0, 0)-(10, 10).
    if (Tipe == rect || Tipe == rectA) Normaliser();
}

void TDessinDsT::EcrireChamps(TEcritureDocument& e) const
{
    e.Point(A1).Point(A2).Entier(Tipe).Entier(Folio);
    EcrireTraitStyle(e, Style);
    e.Entier(0);
}

std::string TDessinDsT::TexteInfo() const
{
    const char* nature = Tipe == rect ? "rectangle" : Tipe == rectA ? "rectangle arrondi" : Tipe == lign ? "ligne" : "";
    return TexteFolio(Folio, 1) + ", " + nature + ", " + TextePoint(A1) + TextePoint(A2) + ", " + TexteTraitStyle(Style);
}

// ---------------------------------------------------------------- TDessinDaT

TDessinDaT::TDessinDaT(std::string_view ligne)
{
    SeparerData(ligne);
    A1 = ChampPoint(0);
    A2 = ChampPoint(2);
    Tipe = ChampOctet(4);
    PosT = ChampPoint(5);
    Folio = ChampEntier(7);
    // The pen fills six fields, 8 to 13, which puts the text at 14 and the font at 15.
    Style = ChampTraitStyle(8);
    Text = ChampTexte(14);
    Police = ChampPolice(15);
}

TAncetre* TDessinDaT::Dupliquer() const
{
    return DupliquerParAssign(*this, 0);
}

void TDessinDaT::Agrandir(bool doubler)
{
    AgrandirAvecHauteur(Police.Haut, doubler, [&] { AgrandirPoints(doubler, A1, A2, PosT); });
}

void TDessinDaT::Deplacer(TPoint Delta)
{
    DeplacerPoints(Delta, A1, A2, PosT);
}

void TDessinDaT::Tourner(TPoint Centre, int32_t Angle)
{
    TournerPoints(Centre, Angle, A1, A2, PosT);
}

void TDessinDaT::Ordonner()
{
    if (Tipe == fct) Normaliser();
}

std::string TDessinDaT::TexteNature() const
{
    // Tipe is read from the file as a plain byte, so a value outside the three kinds can come here
    // and gives an empty text.
    switch (Tipe) {
    case fct: return "fonction";
    case flV: return "tension";
    case flI: return "intensité";
    default: return {};
    }
}

void TDessinDaT::EcrireChamps(TEcritureDocument& e) const
{
    e.Point(A1).Point(A2).Entier(Tipe).Point(PosT).Entier(Folio);
    EcrireTraitStyle(e, Style);
    e.Champ(Text);
    EcrirePolice(e, Police);
    e.Entier(0);
}

std::string TDessinDaT::TexteInfo() const
{
    return TexteFolio(Folio, 1) + ", " + TexteNature() + ", " + Text + ", " + "Pos=" + TextePoint(A1) + TextePoint(A2)
           + ", " + "PosT=" + TextePoint(PosT) + ", " + TexteTraitStyle(Style) + ", " + TextePolice(Police);
}

// ---------------------------------------------------------------- TLogoDR

std::string TexteNombreLogoMax() { return TexteNombreMax("logos", NombreLogoMax); }

void LireLogosDR(const TVueLignes& lignes, std::string_view cle, TListObjet& liste, const TLieuLigne& lieu,
                 int32_t place)
{
    PourLignesSection(lignes, cle, lieu, [&](std::string_view l, int k) {
        if (k >= place) throw platform::ERangeError(TexteNombreLogoMax());
        liste.Add(new TLogoDR(l));
    });
}

TLogoDR::TLogoDR(std::string_view ligne)
{
    SeparerData(ligne);
    // The picture's loader may split lines of its own: the sheet is taken first.
    Folio = ChampEntier(7);
    LireChamps();
}

void TLogoDR::Assign(const TAncetre& Source)
{
    const auto& s = SourceDeClasse<TLogoDR>(Source);
    // The base knows nothing of Folio, so it is copied separately; without this a duplicate would
    // lose its sheet.
    TCustomLogo::Assign(s);
    Folio = s.Folio;
}

TAncetre* TLogoDR::Dupliquer() const
{
    return DupliquerParAssign(*this, 0);
}

void TLogoDR::EcrireChamps(TEcritureDocument& e) const
{
    TCustomLogo::EcrireChamps(e);
    // Folio follows the picture's seven fields, which makes it field 7 for the reading
    // constructor.
    e.Entiers({Folio, 0});
}

std::string TLogoDR::TexteInfo() const
{
    return TCustomLogo::TexteInfo() + ", " + TexteFolio(Folio, 1);
}

int32_t FolioObjetSchema(const TObject* o)
{
    // A null object fails both casts and so gives -1, like an object of another kind.
    if (const auto* a = dynamic_cast<const TAvecFolio*>(o))
        return a->Folio;
    if (const auto* l = dynamic_cast<const TLogoDR*>(o))
        return l->Folio;
    return -1;
}

void AffecterFolioObjetSchema(TObject* o, int32_t folio)
{
    if (auto* a = dynamic_cast<TAvecFolio*>(o))
        a->Folio = folio;
    else if (auto* l = dynamic_cast<TLogoDR*>(o))
        l->Folio = folio;
}

// ---------------------------------------------------------------- TListLogoDR

void TListLogoDR::GarderSelonFolio(TListObjet& Liste, const TSetFolio& Set) const
{
    // Liste receives the same picture objects, not copies. It must be another list than this one,
    // which would otherwise be emptied before the loop.
    Liste.Clear();
    for (int i = 0; i < Count(); ++i)
        if (Set.Contient(LogoDR(i)->Folio)) Liste.Add(LogoDR(i));
}

void TListLogoDR::EffacerFolio(int32_t folio)
{
    // Runs backwards so that a removal does not shift the pictures still to be visited; going
    // forward, the one after a deleted picture would be skipped.
    for (int i = Count() - 1; i >= 0; --i)
        if (LogoDR(i)->Folio == folio) FreeDelete(i);
}

void TListLogoDR::ChangerDeFolio(int32_t ancien, int32_t nouveau)
{
    // If nouveau already has pictures, the two sets merge and can no longer be told apart. When
    // shifting several sheets, order matters: 1 to 2 and then 2 to 3 would send both sets to 3.
    for (int i = 0; i < Count(); ++i)
        if (LogoDR(i)->Folio == ancien) LogoDR(i)->Folio = nouveau;
}

void TListLogoDR::ChangerTousDeFolio(int32_t folio)
{
    for (int i = 0; i < Count(); ++i) LogoDR(i)->Folio = folio;
}

int32_t TListLogoDR::NombreObjet(int32_t folio) const
{
    int32_t n = 0;
    for (int i = 0; i < Count(); ++i)
        if (LogoDR(i)->Folio == folio) ++n;
    return n;
}
