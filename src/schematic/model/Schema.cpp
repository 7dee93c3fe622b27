/*
 * Keeps a schematic document consistent in memory: its settings records, its sheets, its computed
 * field texts and the operations on whole sheets. Objects are not stored inside their sheet but
 * carry its index, so inserting or removing a sheet means changing ListFo and then renumbering the
 * objects in every list, which goes through PourListesObjets. Warnings and the current time pass
 * through two replaceable functions shared by all documents; without them the journal and the
 * system clock serve.
 */
#include "schematic/model/Schema.h"

#include <climits>

#include "foundation/Geometrie.h"
#include "foundation/Journal.h"
#include "foundation/NomsFichiers.h"
#include "foundation/SectionTexte.h"
#include "platform/Conversions.h"
#include "platform/Erreurs.h"
#include "primitives/Champs.h"
#include "schematic/model/CaracteresTextes.h"
#include "schematic/model/EcritureLigne.h"

using platform::IntToStr;

namespace {

// The local static is built at the first call, so a warning function can be installed however
// early. The reference lets DefinirAvertisseurSchema replace it in place; Horloge works the same
// way.
AvertisseurSchema& Avertisseur()
{
    static AvertisseurSchema a;
    return a;
}

std::function<std::time_t()>& Horloge()
{
    static std::function<std::time_t()> h;
    return h;
}

void Avertir(const std::string& message)
{
    if (Avertisseur()) Avertisseur()(message);
    else Journal().Texte(message, CouleurJournalRouge);
}

std::tm Aujourdhui()
{
    // The result is local time, and localtime_r fills a structure of our own instead of a buffer
    // shared with other callers.
    const std::time_t t = Horloge() ? Horloge()() : std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

// tm counts months from 0 and years from 1900: tm_mday 5, tm_mon 2 and tm_year 124 give
// "05/03/2024".
std::string Jour(const std::tm& t) { return Texte2Chiffre(t.tm_mday) + "/" + Texte2Chiffre(t.tm_mon + 1) + "/" + IntToStr(t.tm_year + 1900); }
std::string Mois(const std::tm& t) { return Texte2Chiffre(t.tm_mon + 1) + "/" + IntToStr(t.tm_year + 1900); }
std::string Annee(const std::tm& t) { return IntToStr(t.tm_year + 1900); }

} // namespace

void DefinirAvertisseurSchema(AvertisseurSchema avertir)
{
    Avertisseur() = std::move(avertir);
}

void DefinirHorlogeSchema(std::function<std::time_t()> horloge)
{
    Horloge() = std::move(horloge);
}

// ---------------------------------------------------------------- TSchDiv

void TSchDiv::Lire(std::string_view ligne)
{
    SeparerData(ligne);
    // The point takes fields 0 and 1, which is why the active sheet is field 2. Any change of
    // order must be made in EcrireChamps as well.
    Origine = ChampPoint(0);
    FActif = ChampEntier(2);
}

void TSchDiv::EcrireChamps(TEcritureDocument& e) const
{
    e.Point(Origine).Entier(FActif);
}

// ---------------------------------------------------------------- TPTransfert

void TPTransfert::EcrireChamps(TEcritureDocument& e) const
{
    // The order is the one LireFichier expects. The closing 0 is a fifth field that it does not
    // read, and SetF has a record of its own.
    e.Booleen(FUnique).Booleen(EmpCMS).Booleen(VerifOK).Entier(FActif).Entier(0);
}

void TPTransfert::LireFichier(std::string_view ligne)
{
    SeparerData(ligne);
    FUnique = ChampBooleen(0);
    EmpCMS = ChampBooleen(1);
    VerifOK = ChampBooleen(2);
    FActif = ChampEntier(3);
}

void TPTransfert::EcrireChampsSet(TEcritureDocument& e) const
{
    // The set is written as its members in rising order, one field each: sheets 0, 2 and 5 give
    // three fields, an empty set gives none.
    for (int32_t i = 0; i <= NombreFolioMax; ++i)
        if (SetF.Contient(i)) e.Entier(i);
}

std::string TPTransfert::EcrirefichierSet() const
{
    return LigneEcrite([this](TEcritureDocument& e) { EcrireChampsSet(e); });
}

void TPTransfert::LireFichierSet(std::string_view ligne)
{
    SeparerData(ligne);
    // The set is built aside and assigned only once every field has passed, so a number out of
    // range raises the error with SetF unchanged.
    TSetFolio set;
    for (int i = 0; i < NombreChamps(); ++i) {
        const int32_t n = ChampEntier(i);
        if (n < 0 || n > 255)
            throw platform::ERangeError("Indice de feuille hors limites (" + IntToStr(n) + ")");
        set.Inclure(n);
    }
    SetF = set;
}

std::string TPTransfert::TexteInfo() const
{
    if (FUnique) return "Feuille concernée: " + TexteFolio(FActif, 0);
    return "Feuille(s) concernée(s): " + TexteSetFolio(SetF);
}

std::string TPTransfert::TexteInfoSup() const
{
    return std::string(EmpCMS ? "Utilisation Emp. CMS, " : "Utilisation Emp. classique, ")
           + (VerifOK ? "VRE OK" : "VRE non OK");
}

// ---------------------------------------------------------------- TSchema

TSchema::TSchema() = default;

TSchema::~TSchema()
{
    // The lists hold plain pointers and the document owns the objects behind them, which is also
    // why it cannot be copied.
    Vider();
}

// Each list reaches f under its own type, so a generic lambda calls that list's own version of an
// operation. A new kind of object must be added here, or its objects would keep a wrong index
// after a sheet is inserted or removed and would not be freed by Vider. ListFo is not included, as
// it holds the sheets themselves.
template <class F>
void TSchema::PourListesObjets(F f)
{
    f(ListS);
    f(ListF);
    f(ListJ);
    f(ListLa);
    f(ListE);
    f(ListT);
    f(ListDst);
    f(ListDat);
    f(ListLo);
    f(ListZt);
    f(ListWc);
}

void TSchema::Vider()
{
    ListFo.FreeObjetPointe();
    PourListesObjets([](TListObjet& l) { l.FreeObjetPointe(); });
}

bool TSchema::AjouterFolioValide() const
{
    // The question is asked for one sheet more, but every bound is examined, so the message can
    // concern another series that is already past its limit.
    const std::string depasse = DepassementBorne({.Folios = 1});
    if (depasse.empty()) return true;
    Avertir(depasse);
    return false;
}

std::string TSchema::TexteFolioVisible() const
{
    const TFolio* f = FolioActif();
    // The index is widened before 1 is added, so even the largest value does not overflow. Sheet 0
    // of 3 named "Alim" gives "1/3 - Alim"; with an index out of range the name is left empty.
    return IntToStr(int64_t(Dive.FActif) + 1) + "/" + IntToStr(ListFo.Count()) + " " + "-" + " " + (f ? f->Nom : "");
}

bool TSchema::FolioVide(int32_t i) const
{
    // Objects of ListWc are not counted, so a sheet holding nothing but those is reported as
    // empty.
    return ListS.NombreObjet(i) == 0 && ListF.NombreObjet(i) == 0 && ListJ.NombreObjet(i) == 0
           && ListLa.NombreObjet(i) == 0 && ListE.NombreObjet(i) == 0 && ListT.NombreObjet(i) == 0
           && ListZt.NombreObjet(i) == 0 && ListLo.NombreObjet(i) == 0 && ListDst.NombreObjet(i) == 0
           && ListDat.NombreObjet(i) == 0;
}

void TSchema::ChangerDeFolio(int32_t ancien, int32_t nouveau)
{
    PourListesObjets([ancien, nouveau](auto& l) { l.ChangerDeFolio(ancien, nouveau); });
}

void TSchema::InsererUnFolio(int32_t i, const std::string& Nom)
{
    ListFo.Insert(i, new TFolio(Nom, i, 0));
    // The walk goes down so that each index is free before objects move onto it. Inserting at 1
    // among three sheets moves 2 to 3, then 1 to 2. Going up, the objects of 1 would join those of
    // 2 and be carried along with them.
    for (int32_t k = ListFo.Count() - 1; k >= i + 1; --k) {
        ChangerDeFolio(k - 1, k);
        ListFo.Folio(k)->SetIndice(k);
    }
}

void TSchema::EffacerUnFolio(int32_t i)
{
    // Only the objects go; the sheet stays in ListFo with its index.
    PourListesObjets([i](auto& l) { l.EffacerFolio(i); });
}

void TSchema::SupprimerUnFolio(int32_t i)
{
    if (!FolioValide(i)) return;
    // The objects must go before the renumbering, or those of the next sheet would land among
    // them.
    EffacerUnFolio(i);
    ListFo.FreeDelete(i);
    // Here the walk goes up, each index having just been vacated: removing sheet 1 of four moves 2
    // to 1, then 3 to 2.
    for (int32_t k = i; k < ListFo.Count(); ++k) {
        ChangerDeFolio(k + 1, k);
        ListFo.Folio(k)->SetIndice(k);
    }
}

void TSchema::DupliquerTout(int32_t Source, const TSetFolio& Set)
{
    // The source is passed over, since copying it onto itself would double its objects. Copies are
    // added to whatever the target sheet already holds.
    for (int32_t c = 0; c <= NombreFolioMax; ++c)
        if (Set.Contient(c) && c != Source) DupliquerUnFolio(Source, c);
}

TAjoutSchema TSchema::AjoutDupliquerTout(int32_t Source, const TSetFolio& Set) const
{
    // The targets are chosen by the same test as in DupliquerTout; the two must change together or
    // the bound would be checked against a wrong figure.
    int64_t cibles = 0;
    for (int32_t c = 0; c <= NombreFolioMax; ++c)
        if (Set.Contient(c) && c != Source) ++cibles;
    // The texts copied, those of the source sheet in the lists DupliquerUnFolio copies.
    int64_t caracteres = 0;
    for (const TListObjetAF* l : {static_cast<const TListObjetAF*>(&ListS), static_cast<const TListObjetAF*>(&ListLa),
                                  static_cast<const TListObjetAF*>(&ListE), static_cast<const TListObjetAF*>(&ListT),
                                  static_cast<const TListObjetAF*>(&ListDat)})
        for (int i = 0; i < l->Count(); ++i)
            if (const TAvecFolio* o = l->ObjetAF(i); o && o->Folio == Source) caracteres += CaracteresTextes(*o);
    // The products are computed in 64 bits because cibles is. Two targets and 30 symbols on the
    // source give 60. Folios stays at 0, since copying creates no sheet.
    return {.Symboles = cibles * ListS.NombreObjet(Source),
            .Logos = cibles * ListLo.NombreObjet(Source),
            .Caracteres = cibles * caracteres};
}

namespace {

// Appends copies of the objects of one sheet, walking only the objects that
// were there before the copy began.
void CopierFolio(TListObjetAF& liste, int32_t source, int32_t cible)
{
    const int n = liste.Count();
    for (int i = 0; i < n; ++i) {
        TAvecFolio* o = liste.ObjetAF(i);
        if (!o || o->Folio != source) continue;
        auto* copie = static_cast<TAvecFolio*>(o->Dupliquer());
        copie->Folio = cible;
        liste.Add(copie);
    }
}

} // namespace

void TSchema::DupliquerUnFolio(int32_t Source, int32_t Cible)
{
    CopierFolio(ListS, Source, Cible);
    CopierFolio(ListF, Source, Cible);
    CopierFolio(ListJ, Source, Cible);
    CopierFolio(ListLa, Source, Cible);
    CopierFolio(ListE, Source, Cible);
    CopierFolio(ListT, Source, Cible);
    CopierFolio(ListDst, Source, Cible);
    CopierFolio(ListDat, Source, Cible);
    // The count is taken before the loop because Add lengthens the list being walked. ListZt and
    // ListWc are not copied, and AjoutDupliquerTout leaves the text zones out of its characters
    // for that reason.
    const int n = ListLo.Count();
    for (int i = 0; i < n; ++i) {
        TLogoDR* l = ListLo.LogoDR(i);
        if (l->Folio != Source) continue;
        auto* copie = static_cast<TLogoDR*>(l->Dupliquer());
        copie->Folio = Cible;
        ListLo.Add(copie);
    }
}

namespace {

TSetFolio UnFolio(int32_t folio)
{
    // Negative indexes are refused as well. GarderSelonFolio calls this before filling anything,
    // so the caller's lists are untouched when it raises.
    if (folio < 0 || folio > 255)
        throw platform::ERangeError("Indice de feuille hors limites (" + IntToStr(folio) + ")");
    return TSetFolio{folio};
}

} // namespace

void TSchema::GarderSelonFolio(TListObjet& Symboles, TListObjet& Fils, TListObjet& Jonctions, TListObjet& Labels,
                               TListObjet& EntreBus, TListObjet& Textes, TListObjet& DessinsDsT,
                               TListObjet& DessinsDaT, TListObjet& Logos, TListObjet& ZonesTexte,
                               TListObjet& Commandes, int32_t Folio) const
{
    const TSetFolio set = UnFolio(Folio);
    ListS.GarderSelonFolio(Symboles, set);
    ListF.GarderSelonFolio(Fils, set);
    ListJ.GarderSelonFolio(Jonctions, set);
    ListLa.GarderSelonFolio(Labels, set);
    ListE.GarderSelonFolio(EntreBus, set);
    ListT.GarderSelonFolio(Textes, set);
    ListDst.GarderSelonFolio(DessinsDsT, set);
    ListDat.GarderSelonFolio(DessinsDaT, set);
    ListLo.GarderSelonFolio(Logos, set);
    ListZt.GarderSelonFolio(ZonesTexte, set);
    ListWc.GarderSelonFolio(Commandes, set);
}

void TSchema::GarderNetSelonFeuille(TListObjet& Symboles, TListObjet& Fils, TListObjet& Jonctions, TListObjet& Labels,
                                    TListObjet& EntreBus, TListObjet& Commandes, const TSetFolio& Set) const
{
    // Only the kinds that matter to nets are handed over, along with the commands; texts, drawings
    // and logos are left out.
    ListS.GarderSelonFolio(Symboles, Set);
    ListF.GarderSelonFolio(Fils, Set);
    ListJ.GarderSelonFolio(Jonctions, Set);
    ListLa.GarderSelonFolio(Labels, Set);
    ListE.GarderSelonFolio(EntreBus, Set);
    ListWc.GarderSelonFolio(Commandes, Set);
}

void TSchema::CalculerDimFolio()
{
    for (int i = 0; i < ListFo.Count(); ++i) ListFo.Folio(i)->CalculerDimTravail();
}

void TSchema::CalculerCadreRepere()
{
    for (int i = 0; i < ListFo.Count(); ++i) ListFo.Folio(i)->CalculerCadreRepere();
}

// ---------------------------------------------------------------- field texts

std::string TSchema::TexteChampDyn(const TTexte& Texte, int32_t Code, int32_t Folio) const
{
    // Sheets are counted from 0 inside and from 1 on paper: for Folio 2 of 12, codes 0 to 2 give
    // "3", "03" and "003", and codes 3 to 5 give "12", "12" and "012".
    const int32_t n = Folio + 1, N = ListFo.Count();
    switch (Code) {
    case 0: return IntToStr(n);
    case 1: return Texte2Chiffre(n);
    case 2: return Texte3Chiffre(n);
    case 3: return IntToStr(N);
    case 4: return Texte2Chiffre(N);
    case 5: return Texte3Chiffre(N);
    case 6: {
        const TFolio* f = GetFolio(Folio);
        return f ? f->Nom : std::string();
    }
    case 7: return Jour(Aujourdhui());
    case 8: return Mois(Aujourdhui());
    case 9: return Annee(Aujourdhui());
    case 10: {
        // The clock is read once for both parts; two readings could straddle a change of hour.
        const std::tm t = Aujourdhui();
        return Texte2Chiffre(t.tm_hour) + "h" + Texte2Chiffre(t.tm_min);
    }
    case 11: return FileName;
    case 12: return ExtractFileName(FileName);
    case 13: return EffacerExtension(ExtractFileName(FileName));
    // These dates were frozen at creation by TexteChampStat. Handing back the stored text lets
    // ActualiserTexteChamp run over them without altering them.
    case 14:
    case 15:
    case 16: return Texte.Text[0];
    default: return "Varnosti";
    }
}

std::string TSchema::TexteChampStat(int32_t Code)
{
    switch (Code) {
    case 14: return Jour(Aujourdhui());
    case 15: return Mois(Aujourdhui());
    case 16: return Annee(Aujourdhui());
    default: return "Varnosti";
    }
}

void TSchema::ActualiserTexteChamp()
{
    // An IsChamp of -1 marks plain text, which is left alone. Texts of a sheet use their own
    // Folio, while those of a title block take the index of the sheet that holds them.
    for (int i = 0; i < ListT.Count(); ++i) {
        TTexte* t = ListT.Texte(i);
        if (t->IsChamp != -1) t->Text[0] = TexteChampDyn(*t, t->IsChamp, t->Folio);
    }
    for (int f = 0; f < ListFo.Count(); ++f) {
        const TListTexte& l = ListFo.Folio(f)->LCartoucheTex;
        for (int i = 0; i < l.Count(); ++i) {
            TTexte* t = l.Texte(i);
            if (t->IsChamp != -1) t->Text[0] = TexteChampDyn(*t, t->IsChamp, f);
        }
    }
}

// ---------------------------------------------------------------- whole-sheet operations

bool TSchema::CalculerTaille(TTaille& R, bool SymbolesEtFilsSeuls) const
{
    R = {INT_MAX, INT_MAX, 0, 0};
    // A point is passed as a box of no size, so one function serves for points and boxes: (100,
    // 200) and (500, 50) together give 100, 50, 500, 200.
    auto etendre = [&R](TPoint p) { TailleMinMax(R, {p.X, p.Y, p.X, p.Y}, R); };
    const int32_t actif = Dive.FActif;
    for (int i = 0; i < ListS.Count(); ++i) {
        const TSymbole* s = ListS.Symbole(i);
        if (s->Folio != actif) continue;
        TTaille t;
        s->CalculerTaille(t, true);
        TailleMinMax(R, t, R);
    }
    for (int i = 0; i < ListF.Count(); ++i)
        if (const TFilBus* f = ListF.Fil(i); f->Folio == actif) {
            etendre(f->A1);
            etendre(f->A2);
        }
    // Junctions, labels, bus entries, logos and text zones never widen the box, whatever the flag.
    if (!SymbolesEtFilsSeuls) {
        for (int i = 0; i < ListT.Count(); ++i)
            if (const TTexte* t = ListT.Texte(i); t->Folio == actif) {
                TTaille r;
                t->CalculerTaille(r);
                etendre(r.Min());
                etendre(r.Max());
            }
        for (const TListObjetAF* l : {&ListDst, &ListDat})
            for (int i = 0; i < l->Count(); ++i)
                if (const auto* d = l->Objet<TCustomDessin>(i); d->Folio == actif) {
                    etendre(d->A1);
                    etendre(d->A2);
                }
    }
    // A bound still at its starting value means that nothing widened the box on that side. On
    // false, R may hold INT_MAX and must not be used as a size.
    return R.Xmin != INT_MAX && R.Ymin != INT_MAX && R.Xmax != 0 && R.Ymax != 0;
}

void TSchema::Agrandir(bool doubler)
{
    const int32_t actif = Dive.FActif;
    // The element type is spelled out because the addresses have different types and none could be
    // deduced. Logos and commands are not in the list and keep their size.
    for (TListObjetAF* l : std::initializer_list<TListObjetAF*>{&ListS, &ListF, &ListJ, &ListLa, &ListE, &ListT,
                                                                 &ListDst, &ListDat, &ListZt})
        for (int i = 0; i < l->Count(); ++i)
            if (TAvecFolio* o = l->ObjetAF(i); o->Folio == actif) o->Agrandir(doubler);
}

void TSchema::Tourner(TPoint Centre, int32_t Angle)
{
    ListS.Tourner(Centre, Angle);
    ListF.Tourner(Centre, Angle);
    ListJ.Tourner(Centre, Angle);
    ListLa.Tourner(Centre, Angle);
    ListE.Tourner(Centre, Angle);
    ListT.Tourner(Centre, Angle);
    ListDst.Tourner(Centre, Angle);
    ListDat.Tourner(Centre, Angle);
    ListLo.Tourner(Centre, Angle);
    // This works on the symbols as turned, so it has to stay after ListS.Tourner.
    for (int i = 0; i < ListS.Count(); ++i) ListS.Symbole(i)->PlacerChampSousChamp1(false);
}

void TSchema::ModifierColorSymbole(int32_t couleur)
{
    for (int i = 0; i < ListS.Count(); ++i) ListS.Symbole(i)->ModifierColor(couleur);
}

int32_t TSchema::NombreLogos() const
{
    int32_t n = ListLo.Count();
    for (int i = 0; i < ListFo.Count(); ++i) n += ListFo.Folio(i)->LCartoucheLog.Count();
    return n;
}

int32_t TSchema::VerifierFichierImage()
{
    // The journal is emptied first so that it shows the findings of this check alone.
    Journal().EffacerTout();
    Journal().Titre("Vérification de la présence des fichiers images", FileName);
    int32_t nonValides = 0;
    int32_t n = ListLo.VerifierFichierImage(FileName, nonValides);
    for (int i = 0; i < ListFo.Count(); ++i) {
        // A fresh counter for each title block keeps the total right whether the call sets its
        // argument or adds to it.
        int32_t cartouche = 0;
        n += ListFo.Folio(i)->LCartoucheLog.VerifierFichierImage(FileName, cartouche);
        nonValides += cartouche;
    }
    // There are three outcomes: nothing found gives one green line; invalid pictures alone open
    // the journal without a warning; missing files open it and warn. Only the missing ones are
    // returned, so 2 missing and 1 invalid give 2.
    if (n == 0 && nonValides == 0) {
        Journal().Texte("Tous les fichiers images sont présents", CouleurJournalVert);
    } else {
        Journal().Afficher();
        if (n > 0)
            Avertir("Nombre de fichiers image introuvables: " + IntToStr(n) + "\n"
                    + "Consulter le Journal pour plus de détails.");
    }
    return n;
}

void TSchema::VerifierParamTransfert()
{
    // With a single sheet there is nothing to choose, so a stored set such as 0 and 3 is brought
    // back to sheet 0. With several sheets the choice is kept as it is.
    if (ListFo.Count() != 1) return;
    ParamT.FUnique = true;
    ParamT.SetF = TSetFolio{0};
}
