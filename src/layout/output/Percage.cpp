/*
 * Turns the pads of a board into a drilling program. Construire collects one hole per pad, picks
 * its tool from Magasin and sorts the holes by tool; EcrireFichier then writes introduction, tool
 * changes, holes and conclusion, and empties the list. Magasin must therefore be filled before
 * Construire, and ErreurVitesse asked between the two calls. Format 0 selects the short
 * coordinate-only form, other values the one with G and M codes.
 */
#include "layout/output/Percage.h"

#include <vector>

#include "foundation/Texte.h"
#include "layout/model/Typon.h"
#include "platform/Conversions.h"

// Inner parentheses become brackets because the first ")" would close the comment: "R1 (10k)"
// gives "(R1 [10k])".
std::string CommentaireUsinage(const std::string& texte)
{
    std::string t = texte;
    for (char& c : t) {
        if (c == '(') c = '[';
        else if (c == ')') c = ']';
    }
    return "(" + t + ")";
}

// ---- TTrou

std::string TTrou::TexteISO() const
{
    return "X" + RealToStr(2, Pos.X / 100.0) + " " + "Y" + RealToStr(2, Pos.Y / 100.0);
}

std::string TTrou::TexteEXL() const
{
    // The factor is 1/2.54: a position of 2540, which TexteISO gives as 25.4, becomes 1000 here.
    return "X" + RealToStr(0, Pos.X * 0.3937007874015748) + "Y" + RealToStr(0, Pos.Y * 0.3937007874015748);
}

std::string TTrou::TexteInfo() const
{
    return std::to_string(Num) + " " + "de" + " " + NomComposant + ": " + "Pos=" + TextePoint(Pos) + " " + "Diam="
           + RealToStr(2, Diametre / 10.0) + " " + "Outil=" + std::to_string(Outil);
}

// ---- TListTrou

TListTrou::~TListTrou() { FreeObjetPointe(); }

// Takes the first tool in number order that is wide enough, not the closest one, so the result
// depends on how the magazine is arranged. With the default tools a diameter of 85 gets tool 5
// (90), and 700 gets 0, meaning no tool.
int32_t TListTrou::ChoisirOutil(int32_t Diametre) const
{
    for (int i = 1; i <= NbOutilsMagasin; ++i)
        if (Diametre <= DiametreOutil(Magasin, i)) return i;
    return 0;
}

void TListTrou::Construire(const TTypon& Typon, uint8_t format, bool commenter, TPoint origine)
{
    Format = format;
    Commenter = commenter;
    Origine = origine;
    FreeObjetPointe();
    NbTrouSansOutil = 0;

    std::vector<TTrou*> collectes;
    for (int i = 0; i < Typon.LCom.Count(); ++i) {
        const TComposant* c = Typon.LCom.GetComposant(i);
        if (!c) continue;
        for (int j = 0; j < c->LPa.Count(); ++j) {
            const TPastille* p = c->GetPastille(j);
            if (!p) continue;
            auto* t = new TTrou;
            t->Num = p->Numero;
            t->NomComposant = c->Champ(1).Text;
            t->Diametre = p->DimTP.L;
            // Y is subtracted the other way round to turn the axis over: with Origine.Y at 10000,
            // a pad at 3000 lands at 7000.
            t->Pos = {platform::SoustraireVerifie(p->Pos.X, Origine.X),
                      platform::SoustraireVerifie(Origine.Y, p->Pos.Y)};
            t->Outil = ChoisirOutil(t->Diametre);
            collectes.push_back(t);
        }
    }
    // By tool, each tool's holes taken from the last collected to the first.
    for (int outil = 1; outil <= NbOutilsMagasin; ++outil)
        for (size_t k = collectes.size(); k-- > 0;)
            if (collectes[k] && collectes[k]->Outil == outil) {
                // The list takes over the hole, and the emptied slot marks it as placed. Holes A,
                // B, C with tools 2, 1, 2 are added as B, C, A.
                Add(collectes[k]);
                collectes[k] = nullptr;
            }
    // What remains has tool 0; it never entered the list, so it is freed here.
    for (TTrou* t : collectes)
        if (t) {
            // Pads without a drill never reach here: they fit tool 1 unless its
            // diameter is negative, and then they are no hole to warn about.
            if (t->Diametre > 0) ++NbTrouSansOutil;
            delete t;
        }
}

std::string TListTrou::ErreurVitesse() const
{
    if (Format != 1) return {};
    // Holes in the list have a tool of at least 1, which keeps the index valid. Pads of diameter 0
    // are passed over since EcrireFichier does not drill them.
    for (int i = 0; i < Count(); ++i) {
        const TTrou* t = Trou(i);
        if (t && t->Diametre != 0 && Magasin.p_O_vite[size_t(t->Outil - 1)] == 0)
            return "La vitesse de l'outil T" + std::to_string(t->Outil) + " est nulle." + "\n"
                   + "Le fichier n'est pas créé.";
    }
    return {};
}

void TListTrou::EcrireIntroduction(platform::TStringList& Lignes, const std::string& NomFichier) const
{
    Lignes.Add("(PLAVIREX)");
    Lignes.Add("(FAO \\ Fichier de perçage)");
    Lignes.Add(CommentaireUsinage(NomFichier));
    Lignes.Add(CommentaireUsinage(DateDeCreation()));
    if (Commenter) Lignes.Add("(introduction)");
    Lignes.Add(Format == 0 ? "M90" : "G00 G90");
}

void TListTrou::EcrireOutil(platform::TStringList& Lignes, int32_t N) const
{
    if (Commenter) Lignes.Add("(Changement outil: " + std::to_string(N) + ")");
    if (Format == 0) {
        Lignes.Add("T" + std::to_string(N));
    } else {
        Lignes.Add("T" + std::to_string(N) + " " + "M6");
        // This feed governs the G1 plunges of the holes that follow.
        Lignes.Add("F" + std::to_string(Magasin.p_O_vite[size_t(N - 1)]));
    }
}

void TListTrou::EcrireTrou(platform::TStringList& Lignes, const TTrou& T, int32_t Index, bool Premier) const
{
    if (Commenter) Lignes.Add(CommentaireUsinage("Trou " + std::to_string(Index) + ": " + T.TexteInfo()));
    if (Format == 0) {
        Lignes.Add(T.TexteEXL());
        return;
    }
    const std::string securite = "G0 Z" + RealToStr(2, HauteurSecurite);
    Lignes.Add("G0 " + T.TexteISO());
    // Later holes of the same tool start at the safe height already, because each hole ends by
    // going back up to it.
    if (Premier) Lignes.Add(securite);
    Lignes.Add("G1 Z-" + RealToStr(2, Profondeur));
    Lignes.Add(securite);
}

void TListTrou::EcrireConclusion(platform::TStringList& Lignes) const
{
    if (Commenter) Lignes.Add("(conclusion)");
    if (Format == 0) {
        Lignes.Add("M30");
    } else {
        Lignes.Add("G0 X0 Y0");
        Lignes.Add("G0 Z1");
        Lignes.Add("M5 M2");
    }
}

void TListTrou::EcrireFichier(platform::TStringList& Lignes, const std::string& NomFichier)
{
    EcrireIntroduction(Lignes, NomFichier);
    // No listed hole has tool 0, so the first one drilled always brings a tool change. The
    // grouping done by Construire then gives one change per tool.
    int32_t courant = 0;
    for (int i = 0; i < Count(); ++i) {
        const TTrou* t = Trou(i);
        // A pad without a drill keeps its place in the numbering but is no
        // hole: no tool change, no move.
        if (!t || t->Diametre == 0) continue;
        const bool premier = t->Outil != courant;
        if (premier) {
            courant = t->Outil;
            EcrireOutil(Lignes, courant);
        }
        EcrireTrou(Lignes, *t, i, premier);
    }
    EcrireConclusion(Lignes);
    // The holes are freed once written; Construire must run again before another file.
    FreeObjetPointe();
}
