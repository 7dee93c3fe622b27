/*
 * Turns the isolation paths of up to three faces into ISO or HPGL machine files.
 * CreerFichiersDetourage calls GenererDetourage, which computes each requested face, moves its
 * paths to the files' origin and only then writes the text, adding the board border at the end of
 * each list. The text is saved as one set once everything has succeeded. An empty string means
 * success; otherwise the string is the message to show. Progress, the Esc flag and the journal are
 * global state shared with the computation.
 */
#include "layout/output/DetourageFichiers.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Journal.h"
#include "foundation/Progression.h"
#include "foundation/Texte.h"
#include "layout/model/Typon.h"
#include "layout/output/Detourage.h"
#include "layout/output/Magasin.h"
#include "platform/Conversions.h"

std::string TexteISODetourage(TPoint P)
{
    return "X" + RealToStr(2, P.X / 100.0) + " " + "Y" + RealToStr(2, P.Y / 100.0);
}

// Pas is the number of plotter units per millimetre: with Pas 40, an abscissa of 1250 (12.5 mm)
// gives 500. Converting Pas to double first keeps the product from overflowing an integer.
std::string TexteHPGL(TPoint P, int32_t Pas, bool Arrondir)
{
    const double x = double(Pas) * P.X / 100.0;
    const double y = double(Pas) * P.Y / 100.0;
    if (Arrondir) return std::to_string(platform::Round(x)) + " " + std::to_string(platform::Round(y));
    return RealToStr(3, x) + " " + RealToStr(3, y);
}

// Lever and Descente are whole lines put in as they are. For the chained segments A-B and B-C
// followed by a separate D-E, the output is A, Descente, B, C, Lever, D, Descente, E, then Lever
// when Leve is set.
void EcrireCheminsISO(platform::TStringList& Lignes, const TListSegDroite& Chemins, const std::string& Lever,
                      const std::string& Descente, bool Leve)
{
    const int n = Chemins.Count();
    if (n == 0) return;
    TPoint ici = Chemins.Segment(0)->A1;
    auto couper = [&](TPoint p) {
        // The point the tool stands on is not written again.
        if (p == ici) return;
        Lignes.Add(TexteISODetourage(p));
        ici = p;
    };
    // Position lines carry no G code and run in the mode set by the line before them: rapid after
    // a G00 lift, cutting after a G01 descent. The tool must therefore reach the point before
    // Descente is written.
    Lignes.Add(TexteISODetourage(ici));
    Lignes.Add(Descente);
    for (int i = 0; i < n; ++i) {
        const TSegDroite* s = Chemins.Segment(i);
        couper(s->A1);
        // A segment that starts exactly where the previous one ends continues the same cut; a
        // difference of one hundredth is enough to cause a lift.
        if (i + 1 < n && Chemins.Segment(i + 1)->A1 != s->A2) {
            couper(s->A2);
            Lignes.Add(Lever);
            ici = Chemins.Segment(i + 1)->A1;
            Lignes.Add(TexteISODetourage(ici));
            Lignes.Add(Descente);
        }
    }
    couper(Chemins.Segment(n - 1)->A2);
    if (Leve) Lignes.Add(Lever);
}

void EcrireCheminsHPGL(platform::TStringList& Lignes, const TListSegDroite& Chemins, int32_t Pas, bool Arrondir)
{
    const int n = Chemins.Count();
    if (n == 0) return;
    auto t = [&](TPoint p) { return TexteHPGL(p, Pas, Arrondir); };
    Lignes.Add("PU " + t(Chemins.Segment(0)->A1) + " " + ";");
    for (int i = 0; i < n; ++i) {
        const TSegDroite* s = Chemins.Segment(i);
        // After a PU move this is the point already reached, so the PD lowers the pen there before
        // the cut goes on.
        Lignes.Add("PD " + t(s->A1) + ";");
        if (i + 1 < n && Chemins.Segment(i + 1)->A1 != s->A2) {
            Lignes.Add("PD " + t(s->A2) + ";");
            Lignes.Add("PU " + t(Chemins.Segment(i + 1)->A1) + ";");
        }
    }
    Lignes.Add("PD " + t(Chemins.Segment(n - 1)->A2) + ";");
}

// New segments are made because the list is later moved to the files' origin, which must not alter
// the layout's own border. The caller's list has to free them.
void CheminsBordure(const TTypon& Typon, TListSegDroite& Chemins)
{
    for (int i = 0; i < Typon.LBor.Count(); ++i)
        if (const TBordure* b = Typon.LBor.Bordure(i)) Chemins.Add(new TSegDroite(b->A1, b->A2));
    Chemins.Chainer();
}

// The ordinate is subtracted the other way round because the document's y goes down and the files'
// y goes up: with the origin at (1000, 5000), the point (1500, 2000) becomes (500, 3000).
TPoint PointDetourage(TPoint P, TPoint Origine)
{
    return {platform::SoustraireVerifie(P.X, Origine.X), platform::SoustraireVerifie(Origine.Y, P.Y)};
}

namespace {

// Frees the segments on each way out of the generation, early returns included.
struct TListeSegLiberee : TListSegDroite {
    ~TListeSegLiberee() override { FreeObjetPointe(); }
};

// The paths are computed in document coordinates and written in the files'
// frame; the lists are the generation's own copies.
void PlacerCheminsDetourage(TListSegDroite& Chemins, TPoint Origine)
{
    for (int i = 0; i < Chemins.Count(); ++i)
        if (TSegDroite* s = Chemins.Segment(i)) {
            s->A1 = PointDetourage(s->A1, Origine);
            s->A2 = PointDetourage(s->A2, Origine);
        }
}

} // namespace

// Fichiers is cleared and filled only after all requested faces are computed, so an early return
// leaves it as it was.
std::string GenererDetourage(const TTypon& Typon, const TDemandeDetourage& D,
                             std::array<platform::TStringList, 3>& Fichiers)
{
    const TOptionDetourage& o = D.Option;
    // Only ISO files carry a feed line, so a zero speed does not prevent HPGL output.
    if (!D.HPGL && D.VitesseOutil1 == 0)
        return std::string("La vitesse de l'outil T1 est nulle.") + "\n" + "Le fichier n'est pas créé.";
    IJournal& j = Journal();
    j.EffacerTout();
    j.SetEnTete("PLAVIREX", D.HPGL ? "Création de fichiers HPGL" : "Création de fichiers ISO");
    j.LigneVide();
    j.Texte("Il est conseillé de réaliser une analyse DRC, afin de vérifier que les écarts pistes/pistes et "
            "pistes/pastilles soient suffisants.");
    j.LigneVide();
    bool avertissement = false;
    for (int f = 0; f < 2; ++f)
        if (D.Creer[size_t(f)] && Typon.LSeg.NbSegmentOblique(f) > 0) {
            j.Texte("Avertissement Face " + std::to_string(f + 1) + ": "
                        + "Il y a des segments ni horizontaux, ni verticaux.",
                    CouleurJournalRouge, fsBold);
            avertissement = true;
        }
    if (avertissement) {
        j.Texte("Ces segment peuvent entrainer des erreurs de tracé.");
        j.LigneVide();
    }

    std::array<TListeSegLiberee, 3> chemins;
    // Cleared before the computation: a stop left over from an earlier run would end this one as
    // soon as it looked at the flag.
    ArretCalcul = false;
    // The paths of a large board take a while: the running clock shows that
    // the work goes on.
    Progression().DemarrerChrono();
    Progression().ShowWithText("Calculs en cours...", true);
    struct Cacher {
        ~Cacher() { Progression().Hide(); }
    } cacher;
    // The faces share one bound: their paths are all kept until written.
    TTravailDetourage travail;
    travail.Max = D.TravailMax;
    for (int f = 0; f < 3; ++f) {
        if (!D.Creer[size_t(f)]) continue;
        // On the copper faces the tool's centre runs a radius off the copper:
        // on the copper's edge it would mill a radius off every track and pad.
        const bool fini =
            f < 2 ? CalculerDetourage(Typon, f, chemins[size_t(f)], o.fao_d_Doutil, o.fao_d_Doutil, &travail)
                  : CalculerDetourage(Typon, f, chemins[size_t(f)], o.fao_d_EppaisC, o.fao_d_Doutil, &travail);
        // False means only that the work bound was passed. A stop by Esc returns true with
        // incomplete paths, hence the separate test of ArretCalcul before anything is placed or
        // written.
        if (!fini) return TexteTravailDetourageMax(travail.Max);
        if (ArretCalcul) {
            j.Texte("Arrêt par Touche ESC ", CouleurJournalRouge, fsBold);
            return "Calcul arrêté par la touche Echap : aucun fichier de détourage n'est écrit.";
        }
        PlacerCheminsDetourage(chemins[size_t(f)], D.Origine);
    }

    const std::string zS = "Z" + RealToStr(2, o.fao_d_Hs);
    // The minus sign is written here, so both depths are expected as positive numbers. Faces are
    // cut at zU, the border at zD.
    const std::string zU = "Z-" + RealToStr(2, o.fao_d_Zusi);
    const std::string zD = "Z-" + RealToStr(2, o.fao_d_Zdet);
    // Faces not requested get a heading and an end too, but CreerFichiersDetourage does not save
    // them.
    for (int f = 0; f < 3; ++f) {
        platform::TStringList& l = Fichiers[size_t(f)];
        l.Clear();
        if (D.HPGL) {
            l.Add("IN;SP" + std::to_string(o.fao_d_Noutil));
            EcrireCheminsHPGL(l, chemins[size_t(f)], o.fao_d_Pas, o.fao_d_Arr);
        } else {
            l.Add("G00 G90 T1");
            // The feed of the tool the file selects: without it the first cut
            // has no feed rate at all.
            l.Add("F" + std::to_string(D.VitesseOutil1));
            l.Add("Z1 X0 Y0");
            EcrireCheminsISO(l, chemins[size_t(f)], "G00 " + zS, "G01 " + zU, true);
        }
    }
    if (D.Bordures && Typon.LBor.Count() > 0) {
        TListeSegLiberee bord;
        CheminsBordure(Typon, bord);
        PlacerCheminsDetourage(bord, D.Origine);
        platform::TStringList lignes;
        if (D.HPGL) EcrireCheminsHPGL(lignes, bord, o.fao_d_Pas, o.fao_d_Arr);
        // Lifted after the border too: the end line moves the tool across
        // the board to X0 Y0.
        else EcrireCheminsISO(lignes, bord, "G00 " + zS, "G01 " + zD, true);
        // The border goes after the face's own paths, so it is cut last, and into each list, so
        // that whichever file is run contains it.
        for (auto& l : Fichiers) l.AddStrings(lignes);
        j.StopTime();
    }
    for (auto& l : Fichiers) {
        if (D.HPGL) {
            l.Add("SP;");
        } else {
            l.Add("Z1 X0 Y0");
            l.Add("M5M2");
        }
    }
    return {};
}

std::string CreerFichiersDetourage(const TTypon& Typon, const TDemandeDetourage& D)
{
    std::array<platform::TStringList, 3> fichiers;
    std::string erreur = GenererDetourage(Typon, D, fichiers);
    if (!erreur.empty()) return erreur;
    // The faces and the border are cut from the same origin: the files go
    // together or not at all.
    std::array<std::string, 3> octets;
    std::vector<TFichierUsinage> ensemble;
    for (int f = 0; f < 3; ++f)
        if (D.Creer[size_t(f)]) {
            octets[size_t(f)] = fichiers[size_t(f)].Octets();
            ensemble.push_back({D.Noms[size_t(f)], octets[size_t(f)]});
        }
    // With no face requested nothing is saved and the result is still empty, that is, success.
    if (!ensemble.empty()) erreur = SauverEnsembleUsinage(ensemble);
    // Files are listed in the journal only once the whole set is saved. The journal is displayed
    // even when saving fails, but not when the generation itself returned a message.
    if (erreur.empty())
        for (int f = 0; f < 3; ++f)
            if (D.Creer[size_t(f)]) Journal().Texte("Création du fichier: " + D.Noms[size_t(f)]);
    Journal().Afficher();
    return erreur;
}
