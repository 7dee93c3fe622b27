#include "schematic/model/Folio.h"

#include <algorithm>

#include "foundation/Geometrie.h"
#include "foundation/SectionTexte.h"
#include "platform/Conversions.h"
#include "primitives/Champs.h"
#include "primitives/impression0.h"
#include "schematic/model/CaracteresTextes.h"
#include "schematic/model/EcritureLigne.h"
#include "schematic/model/FilBus.h"

using platform::AjouterVerifie;
using platform::IntToStr;
using platform::SoustraireVerifie;

std::string GetLettreRepere(int32_t n)
{
    if (n < 1) return {};
    if (n <= 26) return std::string(1, static_cast<char>(64 + n));
    std::string s(1, static_cast<char>(64 + (n - 1) / 26));
    s += n % 26 == 0 ? 'Z' : static_cast<char>(64 + n % 26);
    return s;
}

std::string TexteRepereCadre(uint8_t r)
{
    switch (r) {
    case tChiffre: return "Chiffre";
    case tLettre: return "Lettre";
    default: return {};
    }
}

std::string TexteSensCadre(uint8_t s)
{
    switch (s) {
    case sCroissant: return "Croissant";
    case sDecroissant: return "Decroissant";
    default: return {};
    }
}

// ---------------------------------------------------------------- TCadreRepere

TCadreRepere::TCadreRepere(uint8_t repere)
{
    Initialiser(repere);
}

TCadreRepere::~TCadreRepere()
{
    Effacer();
}

void TCadreRepere::Initialiser(uint8_t repere)
{
    V1 = true;
    V2 = true;
    Largeur = 500;
    DimA = 1300;
    Sens = sCroissant;
    Repere = repere;
    Police = PoliceDefautDR;
    Style = TTraitStyle{0, 5, pSolid, 0 /* psSolid */, 1 /* bsClear */, 0xFFFFFF};
    TexteO = Hori;
}

void TCadreRepere::Effacer()
{
    LTex.FreeObjetPointe();
    LDst.FreeObjetPointe();
}

void TCadreRepere::Assign(const TAncetre& Source)
{
    const auto& s = SourceDeClasse<TCadreRepere>(Source);
    V1 = s.V1;
    V2 = s.V2;
    Largeur = s.Largeur;
    DimA = s.DimA;
    Sens = s.Sens;
    Repere = s.Repere;
    Police = s.Police;
    Style = s.Style;
    TexteO = s.TexteO;
}

void TCadreRepere::EcrireChamps(TEcritureDocument& e) const
{
    e.Booleen(V1).Booleen(V2).Entier(Largeur).Entier(DimA).Entier(Sens).Entier(Repere);
    EcrirePolice(e, Police);
    EcrireTraitStyle(e, Style);
    e.Entier(TexteO).Entier(0);
}

void TCadreRepere::Lire(std::string_view ligne)
{
    SeparerData(ligne);
    V1 = ChampBooleen(0);
    V2 = ChampBooleen(1);
    Largeur = ChampDimension(2);
    DimA = ChampDimension(3);
    Sens = ChampOctet(4);
    Repere = ChampOctet(5);
    Police = ChampPolice(6);
    Style.ColorT = ChampEntier(11);
    Style.Width = ChampDimension(12);
    Style.StyleL = ChampOctet(13);
    Style.StyleR = ChampOctet(14);
    Style.Rempli = ChampOctet(15);
    Style.ColorI = 0xFFFFFF;
    TexteO = Hori;
}

std::string TCadreRepere::TexteInfo() const
{
    return "vis1=" + TexteBoolean(V1, 1) + ", " + "vis2=" + TexteBoolean(V2, 1) + ", " + "Larg=" + IntToStr(Largeur)
           + ", " + "DimA=" + IntToStr(DimA) + ", " + "Sens=" + TexteSensCadre(Sens) + ", " + "Rep.="
           + TexteRepereCadre(Repere) + ", " + TextePolice(Police) + ", " + TexteTraitStyle(Style);
}

std::string TCadreRepere::Marque(int32_t n) const
{
    return Repere == tLettre ? GetLettreRepere(n) : IntToStr(n);
}

// ---------------------------------------------------------------- TFolio

TFolio::TFolio()
{
    ReinitialiserVues();
}

TFolio::TFolio(const std::string& nom, int32_t indice, int32_t modele) : Modele(modele), Nom(nom), FIndice(indice)
{
    DimType = ftA4;
    Orient = poPortrait;
    AffecterDimPage();
    AffecterMargeImprimante(MargeH, MargeB, MargeD, MargeG, false);
    Perso = false;
    InitCadreRepere();
    ReinitialiserVues();
    CalculerDimTravail();
}

TFolio::~TFolio()
{
    EffacerCartouche();
    EffacerCadreRepere();
}

void TFolio::ReinitialiserVues()
{
    Vue.Act = TVueFolio{};
    Vue.Old.fill(TVueFolio{});
    Vue.Index = 0;
}

void TFolio::SetIndice(int32_t indice)
{
    FIndice = indice;
    LCartoucheDst.ChangerTousDeFolio(indice);
    LCartoucheTex.ChangerTousDeFolio(indice);
    LCartoucheLog.ChangerTousDeFolio(indice);
    for (TCadreRepere* c : {&CH, &CG}) {
        c->LTex.ChangerTousDeFolio(indice);
        c->LDst.ChangerTousDeFolio(indice);
    }
}

void TFolio::Assign(const TAncetre& Source)
{
    const auto& s = SourceDeClasse<TFolio>(Source);
    DimPage = s.DimPage;
    DimTravail = s.DimTravail;
    MargeH = s.MargeH;
    MargeB = s.MargeB;
    MargeD = s.MargeD;
    MargeG = s.MargeG;
    Modele = s.Modele;
    Nom = s.Nom;
    DimType = s.DimType;
    Orient = s.Orient;
    AutourHaut = s.AutourHaut;
    AutourBas = s.AutourBas;
    AutourDroit = s.AutourDroit;
    AutourGauche = s.AutourGauche;
    Encadre = s.Encadre;
    Perso = s.Perso;
    CH.Assign(s.CH);
    CG.Assign(s.CG);
}

void TFolio::CopierCartouche(const TFolio& Source, int32_t indice)
{
    Source.LCartoucheTex.Dupliquer(LCartoucheTex);
    Source.LCartoucheDst.Dupliquer(LCartoucheDst);
    Source.LCartoucheLog.Dupliquer(LCartoucheLog);
    LCartoucheTex.ChangerTousDeFolio(indice);
    LCartoucheDst.ChangerTousDeFolio(indice);
    LCartoucheLog.ChangerTousDeFolio(indice);
}

void TFolio::CopierCadreRepere(const TFolio& Source)
{
    CH.Assign(Source.CH);
    CG.Assign(Source.CG);
    CalculerCadreRepere();
}

void TFolio::EffacerCartouche()
{
    LCartoucheTex.FreeObjetPointe();
    LCartoucheDst.FreeObjetPointe();
    LCartoucheLog.FreeObjetPointe();
}

void TFolio::EffacerCadreRepere()
{
    CH.Effacer();
    CG.Effacer();
}

void TFolio::InitCadreRepere()
{
    AutourHaut = AutourBas = AutourDroit = AutourGauche = 500;
    Encadre = true;
}

void TFolio::SetModele(int32_t modele)
{
    Modele = modele;
    Perso = false;
    CG.Initialiser(tChiffre);
    CH.Initialiser(tLettre);
    InitCadreRepere();
    switch (modele) {
    case 0:
        CH.V1 = CH.V2 = CG.V1 = CG.V2 = false;
        Encadre = false;
        break;
    case 1: CH.V1 = CH.V2 = CG.V1 = CG.V2 = false; break;
    case 3: CH.V2 = CG.V2 = false; break;
    case 4:
        CH.V2 = CG.V2 = false;
        AutourBas = 4000;
        break;
    default: break;
    }
}

void TFolio::CalculerDimTravail()
{
    DimTravail = {SoustraireVerifie(SoustraireVerifie(DimPage.X, MargeD), MargeG),
                  SoustraireVerifie(SoustraireVerifie(DimPage.Y, MargeH), MargeB)};
}

void TFolio::AffecterDimPage()
{
    int32_t court, longue;
    switch (DimType) {
    case ftA4: court = 21000, longue = 29700; break;
    case ftA3: court = 29700, longue = 42000; break;
    default: return;
    }
    DimPage = Orient == poLandscape ? TPoint{longue, court} : TPoint{court, longue};
}

void TFolio::DecalerVue(const TVueFolio& vue)
{
    Vue.Old[2] = Vue.Old[1];
    Vue.Old[1] = Vue.Old[0];
    Vue.Old[0] = Vue.Act;
    Vue.Act = vue;
}

void TFolio::AjouterTrait(TCadreRepere& c, TPoint a, TPoint b)
{
    c.LDst.Add(new TDessinDsT(FIndice, lign, a, b, c.Style));
}

void TFolio::AjouterMarque(TCadreRepere& c, TPoint p, int32_t n)
{
    c.LTex.Add(new TTexte(FIndice, p, c.Marque(n), "", 6, c.Police));
}

namespace {

// The most cells one ruler gets: two letters name no more ("ZZ"), far more
// than any drawn page is divided into. A damaged file whose page size or cell
// length would ask for millions of cells gets its frame at once instead of
// exhausting memory.
constexpr int64_t CasesMaxRegle = 702;

// Number of whole cells between the two ends; none for a cell length of 0.
int32_t NombreCases(int32_t debut, int32_t fin, int32_t dimA)
{
    if (dimA == 0) return 0;
    int64_t l = int64_t(fin) - debut;
    if (l < 0) l = -l;
    int64_t a = dimA < 0 ? -int64_t(dimA) : dimA;
    return static_cast<int32_t>(std::min(l / a, CasesMaxRegle));
}

int32_t Pos(int32_t debut, int64_t decalage)
{
    return platform::VersInt32(int64_t(debut) + decalage);
}

// Sets the ruler's ends, from the start of the band to its end, the other
// way round for a decreasing ruler; the step from one cell to the next, in
// the ruler's direction.
int32_t OrienterRegle(TCadreRepere& c, int32_t debutRegle, int32_t finRegle)
{
    const bool decroissant = c.Sens == sDecroissant;
    c.Debut = decroissant ? finRegle : debutRegle;
    c.Fin = decroissant ? debutRegle : finRegle;
    return decroissant ? platform::NegationVerifiee(c.DimA) : c.DimA;
}

} // namespace

void TFolio::CreerRegleH(TPoint OTL, TPoint OBR, TPoint ITL, TPoint IBR)
{
    TCadreRepere& c = CH;
    const int32_t pas = OrienterRegle(c, CG.V1 ? ITL.X : OTL.X, CG.V2 ? IBR.X : OBR.X);
    const int32_t n = NombreCases(c.Debut, c.Fin, c.DimA);
    // One side of the ruler: the frame edge at yBord, the band's inner edge at yBande.
    auto cote = [&](int32_t yBord, int32_t yBande, int32_t yMarque) {
        AjouterTrait(c, {OTL.X, yBord}, {OBR.X, yBord});
        AjouterTrait(c, {c.Debut, yBande}, {c.Fin, yBande});
        for (int32_t k = 1; k <= n; ++k) {
            const int32_t x = Pos(c.Debut, int64_t(k) * pas);
            AjouterTrait(c, {x, yBord}, {x, yBande});
        }
        for (int32_t k = 1; k <= n; ++k)
            AjouterMarque(c, {Pos(c.Debut, -(pas / 2) + int64_t(k) * pas), yMarque}, k);
        if (!CG.V1) AjouterTrait(c, {OTL.X, yBord}, {OTL.X, yBande});
        if (!CG.V2) AjouterTrait(c, {OBR.X, yBord}, {OBR.X, yBande});
    };
    const int32_t decalageMarque = (c.Largeur - c.Police.Haut) / 2;
    if (c.V1) cote(OTL.Y, ITL.Y, Pos(OTL.Y, decalageMarque));
    else if (Encadre) AjouterTrait(c, OTL, {OBR.X, OTL.Y});
    if (c.V2) cote(OBR.Y, IBR.Y, Pos(IBR.Y, decalageMarque));
    else if (Encadre) AjouterTrait(c, {OTL.X, OBR.Y}, OBR);
}

void TFolio::CreerRegleV(TPoint OTL, TPoint OBR, TPoint ITL, TPoint IBR)
{
    TCadreRepere& c = CG;
    const int32_t pas = OrienterRegle(c, CH.V1 ? ITL.Y : OTL.Y, CH.V2 ? IBR.Y : OBR.Y);
    const int32_t n = NombreCases(c.Debut, c.Fin, c.DimA);
    auto cote = [&](int32_t xBord, int32_t xBande, int32_t xMarque) {
        AjouterTrait(c, {xBord, OTL.Y}, {xBord, OBR.Y});
        AjouterTrait(c, {xBande, c.Debut}, {xBande, c.Fin});
        for (int32_t k = 1; k <= n; ++k) {
            const int32_t y = Pos(c.Debut, int64_t(k) * pas);
            AjouterTrait(c, {xBord, y}, {xBande, y});
        }
        for (int32_t k = 1; k <= n; ++k)
            AjouterMarque(c, {xMarque, Pos(c.Debut, -(pas / 2) - c.Police.Haut / 2 + int64_t(k) * pas)}, k);
        if (!CH.V1) AjouterTrait(c, {xBord, OTL.Y}, {xBande, OTL.Y});
        if (!CH.V2) AjouterTrait(c, {xBord, OBR.Y}, {xBande, OBR.Y});
    };
    if (c.V1) cote(OTL.X, ITL.X, Pos(OTL.X, c.Largeur / 2));
    else if (Encadre) AjouterTrait(c, OTL, {OTL.X, OBR.Y});
    if (c.V2) cote(OBR.X, IBR.X, Pos(IBR.X, c.Largeur / 2));
    else if (Encadre) AjouterTrait(c, {OBR.X, OTL.Y}, OBR);
}

void TFolio::CalculerCadreRepere()
{
    EffacerCadreRepere();
    const TPoint P0 = OrigineFolio;
    const TPoint P1{AjouterVerifie(P0.X, DimPage.X), AjouterVerifie(P0.Y, DimPage.Y)};
    if (!Perso) SetModele(Modele);
    const TPoint OTL{AjouterVerifie(P0.X, AutourGauche), AjouterVerifie(P0.Y, AutourHaut)};
    const TPoint OBR{SoustraireVerifie(P1.X, AutourDroit), SoustraireVerifie(P1.Y, AutourBas)};
    const TPoint ITL{AjouterVerifie(OTL.X, CG.Largeur), AjouterVerifie(OTL.Y, CH.Largeur)};
    const TPoint IBR{SoustraireVerifie(OBR.X, CG.Largeur), SoustraireVerifie(OBR.Y, CH.Largeur)};
    CreerRegleH(OTL, OBR, ITL, IBR);
    CreerRegleV(OTL, OBR, ITL, IBR);
}

// ---------------------------------------------------------------- file block

void TFolio::Ecrire(TEcritureDocument& e) const
{
    e.Section("#Autre");
    e.Point(DimPage).Point(DimTravail).Entiers({MargeH, MargeB, MargeD, MargeG, Modele, FIndice}).Champ(Nom);
    e.Entiers({DimType, Orient, AutourHaut, AutourBas, AutourGauche, AutourDroit});
    e.Booleen(Encadre).Booleen(Perso).Entier(0).FinLigne();
    e.Enregistrement(CH);
    e.Enregistrement(CG);
    EcrireSectionListe<TTexte>(e, "#CartoucheTexte", LCartoucheTex);
    EcrireSectionListe<TDessinDsT>(e, "#CartoucheDessinDst", LCartoucheDst);
    EcrireSectionListe<TLogoDR>(e, "#CartoucheLogo", LCartoucheLog);
    e.Section(SectionFin);
}

void TFolio::Ecrire(platform::TStringList& lignes) const
{
    EcrireEnLignes(lignes, [this](TEcritureDocument& e) { Ecrire(e); });
}

void TFolio::Lire(const TVueLignes& lignes, const TLieuLigne& lieu, int32_t logosPermis, TCompteCaracteres* compte)
{
    const bool autre = PourLignesSection(lignes, "#Autre", lieu, [&](std::string_view l, int k) {
        if (k == 0) {
            SeparerData(l);
            DimPage = ChampPoint(0);
            DimTravail = ChampPoint(2);
            MargeH = ChampDimension(4);
            MargeB = ChampDimension(5);
            MargeD = ChampDimension(6);
            MargeG = ChampDimension(7);
            Modele = ChampEntier(8);
            FIndice = ChampEntier(9);
            Nom = ChampTexte(10);
            DimType = ChampOctet(11);
            Orient = ChampOctet(12);
            AutourHaut = ChampDimension(13);
            AutourBas = ChampDimension(14);
            AutourGauche = ChampDimension(15);
            AutourDroit = ChampDimension(16);
            Encadre = ChampBooleen(17);
            Perso = ChampBooleen(18);
        } else if (k == 1) {
            CH.Lire(l);
        } else if (k == 2) {
            CG.Lire(l);
        }
    });
    // The header line and the two rulers' lines are always written; checked
    // once they are read, so that a bad line is named first.
    ExigerLignesSection(lignes, "#Autre", 3, lieu);
    TCompteCaracteres propre;
    TCompteCaracteres& textes = compte ? *compte : propre;
    PourLignesSection(lignes, "#CartoucheTexte", lieu, [&](std::string_view l, int) {
        auto* t = new TTexte(std::string_view(l));
        LCartoucheTex.Add(t);
        textes.Ajouter(*t);
    });
    PourLignesSection(lignes, "#CartoucheDessinDst", lieu,
                      [&](std::string_view l, int) { LCartoucheDst.Add(new TDessinDsT(std::string_view(l))); });
    LireLogosDR(lignes, "#CartoucheLogo", LCartoucheLog, lieu, logosPermis);
    // The frame is built from the page and ruler settings, those of the
    // empty sheet when the block has none: a sheet saved and read again
    // gets its frame from what was saved, so it must get it from the start.
    // A failure there (a size overflowing, memory running out) names the
    // settings' line.
    try {
        CalculerCadreRepere();
    } catch (const std::exception&) {
        if (lieu && autre) RelancerEnLigne(lieu(lignes.ChercherEntete("#Autre") + 1));
        throw;
    }
}

// ---------------------------------------------------------------- texts and corners

std::string TFolio::TextePublic() const
{
    return TexteFolio(FIndice, 0) + " - " + Nom;
}

std::string TFolio::TexteInfo() const
{
    const char* format = DimType == ftA4 ? "A4" : DimType == ftA3 ? "A3" : "perso.";
    const char* orientation = Orient == poPortrait ? "portrait" : "paysage ";
    return TextePublic() + ", " + format + " " + orientation + ", " + "Taille=" + TextePoint(DimPage) + ", " + "Marge="
           + IntToStr(MargeH) + ", " + IntToStr(MargeB) + ", " + IntToStr(MargeD) + ", " + IntToStr(MargeG) + ", ";
}

std::string TFolio::TexteInfo1() const
{
    return "Modèle=" + (Perso ? std::string("personnalisé") : IntToStr(Modele)) + ", " + "AutourH=" + IntToStr(AutourHaut)
           + ", " + "AutourB=" + IntToStr(AutourBas) + ", " + "AutourD=" + IntToStr(AutourDroit) + ", " + "AutourG="
           + IntToStr(AutourGauche);
}

namespace {

std::string MarqueSous(const TCadreRepere& c, int32_t v)
{
    if (c.DimA == 0) return {};
    const int64_t d = c.Sens == sDecroissant ? int64_t(c.Debut) - v : int64_t(v) - c.Debut;
    const int64_t cellule = d / c.DimA + 1;
    if (cellule < INT32_MIN || cellule > INT32_MAX) return {};
    return c.Marque(static_cast<int32_t>(cellule));
}

} // namespace

std::string TFolio::PositionH(TPoint P) const
{
    return MarqueSous(CH, P.X);
}

std::string TFolio::PositionV(TPoint P) const
{
    return MarqueSous(CG, P.Y);
}

TPoint TFolio::PosMargeHG() const
{
    return {OrigineFolio.X + MargeG, OrigineFolio.Y + MargeH};
}

TPoint TFolio::PosMargeBD() const
{
    return {OrigineFolio.X + DimPage.X - MargeD, OrigineFolio.Y + DimPage.Y - MargeB};
}

TPoint TFolio::PosOrigineCadreHG() const
{
    return {OrigineFolio.X + AutourGauche + (CG.V1 ? CG.Largeur : 0),
            OrigineFolio.Y + AutourHaut + (CH.V1 ? CH.Largeur : 0)};
}

TPoint TFolio::PosOrigineCadreBD() const
{
    return {OrigineFolio.X + DimPage.X - AutourDroit - (CG.V2 ? CG.Largeur : 0),
            OrigineFolio.Y + DimPage.Y - AutourBas - (CH.V2 ? CH.Largeur : 0)};
}

// ---------------------------------------------------------------- TListFolio

void TListFolio::InitIndiceFolio()
{
    for (int i = 0; i < Count(); ++i) Folio(i)->SetIndice(i);
}

void TListFolio::TrierSelonOrdre(int32_t code)
{
    if (code == 1)
        Sort([](TObject* a, TObject* b) {
            return platform::ComparerSansCasse(platform::MinusculesTexte(static_cast<TFolio*>(a)->Nom),
                                               platform::MinusculesTexte(static_cast<TFolio*>(b)->Nom));
        });
    else if (code == 2)
        Sort([](TObject* a, TObject* b) {
            const int32_t x = static_cast<TFolio*>(a)->Indice(), y = static_cast<TFolio*>(b)->Indice();
            return x < y ? -1 : x > y ? 1 : 0;
        });
}

TSetFolio TListFolio::SetFolioTous() const
{
    TSetFolio s;
    for (int i = 0; i < Count() && i < 256; ++i) s.Inclure(i);
    return s;
}
