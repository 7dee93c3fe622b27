// The free texts, the component fields and the pictures of a layout window:
// finding them under the mouse, the text tool (mode 11), the picture tool
// (mode 12), their kinds in the generic move, delete, modify and information
// tools, and the title of the layout.
#include <algorithm>
#include <functional>
#include <utility>

#include "editing/TamponDessin.h"
#include "foundation/MessageSink.h"
#include "layout/editor/Dial105.h"
#include "layout/editor/Dial112.h"
#include "layout/editor/Dial129.h"
#include "layout/editor/Option.h"
#include "layout/editor/OrdreGenres.h"
#include "layout/model/Composant.h"
#include "layout/model/LogoPV.h"
#include "layout/model/TexteT.h"
#include "layout/model/UnitesPV.h"
#include "primitives/CustomLogo.h"

using platform::TCanvas;

namespace {

bool DansRect(const TChild::TRectEcran& r, int32_t x, int32_t y)
{
    return x >= r.L && x <= r.R && y >= r.T && y <= r.B;
}

// A text, a field or a picture as the placing and move tools carry it: where
// it stands (null when nothing is chosen), its drawing in a mode, and the
// frame ghost of it at a position.
struct TPlaceParPosition {
    std::function<TPoint*()> Position;
    std::function<void(uint8_t mode)> Dessiner;
    std::function<void(TPoint pos)> Fantome;
};

} // namespace

// ---------------------------------------------------------------- finders

TTexteT* TChild::ChercherTexte(int32_t x, int32_t y)
{
    const TListObjetV& l = m_zoduv->LTexte;
    for (int i = 0; i < l.Count(); ++i) {
        auto* t = l.Objet<TTexteT>(i);
        if (t && t->EstVisible(CV) && DansRect(RectangleEcranTexte(t->Pos, t->Text, t->Police, t->Align), x, y))
            return t;
    }
    return nullptr;
}

bool TChild::ChercherChamp(int32_t x, int32_t y, TComposant*& composant, int& champ)
{
    composant = nullptr;
    champ = 0;
    if (!CV.Champ)
        return false;
    const TListCom& l = m_zoduv->LCom;
    for (int i = 0; i < l.Count(); ++i) {
        TComposant* c = l.GetComposant(i);
        if (!c)
            continue;
        for (int n = 1; n <= 4; ++n) {
            const TChamp& f = c->Champ(n);
            if (f.Visible
                && DansRect(RectangleEcranTexte(f.Pos, f.Text, f.Police, std::max<int32_t>(f.Align, 0)), x, y)) {
                composant = c;
                champ = n;
                return true;
            }
        }
    }
    return false;
}

TLogoPV* TChild::ChercherLogo(int32_t x, int32_t y)
{
    const TListCustomLogo& l = m_zoduv->LLogo;
    for (int i = 0; i < l.Count(); ++i) {
        auto* g = dynamic_cast<TLogoPV*>(l.Items(i));
        if (!g || !g->EstVisible(CV))
            continue;
        const TPoint a = GrilleToScreen(g->Pos), b = GrilleToScreen({g->Pos.X + g->L, g->Pos.Y + g->H});
        if (DansRect({std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)}, x, y))
            return g;
    }
    return nullptr;
}

// ---------------------------------------------------------------- ghost frames

namespace {

// Inverting frame of a ghost: drawn twice it disappears.
void TracerCadre(TCanvas& c, int32_t l, int32_t t, int32_t r, int32_t b)
{
    c.Pen = platform::TPen{c.Pen.Color, 2, platform::psSolid, platform::pmNot};
    c.Brush.Style = platform::bsClear;
    c.Rectangle(l, t, r, b);
    c.Pen.Mode = platform::pmCopy;
}

} // namespace

void TChild::TraceRectangleTexte(const TTexteT& t)
{
    const TRectEcran r = RectangleEcranTexte(t.Pos, t.Text, t.Police, t.Align);
    TracerCadre(Cv(), r.L, r.T, r.R, r.B);
}

void TChild::TraceRectangleChamp(const TChamp& f)
{
    const TRectEcran r = RectangleEcranTexte(f.Pos, f.Text, f.Police, std::max<int32_t>(f.Align, 0));
    TracerCadre(Cv(), r.L, r.T, r.R, r.B);
}

void TChild::TraceRectangleLogo(const TLogoPV& l, bool fantome, uint8_t mode)
{
    const TPoint a = GrilleToScreen(l.Pos), b = GrilleToScreen({l.Pos.X + l.L, l.Pos.Y + l.H});
    if (fantome) {
        TracerCadre(Cv(), a.X, a.Y, b.X, b.Y);
        return;
    }
    TCanvas& c = Cv();
    AffecterPen(mode, Option.ncolor[9]);
    c.Pen.Width = 2;
    c.Brush.Style = platform::bsClear;
    c.Rectangle(a.X, a.Y, b.X, b.Y);
    if (!l.FichierValide) {
        AffecterPolice(mode, TPolice{});
        c.TextAlign = 6;
        c.TextOut((a.X + b.X) / 2, a.Y, l.Fichier.substr(l.Fichier.find_last_of("/\\") + 1) + " ?");
    }
}

// ---------------------------------------------------------------- edit and delete

TDlg105& TChild::DialogueTexte()
{
    if (Dlg105)
        return *Dlg105;
    // Without the program's dialog (a window on its own), one of its own,
    // which stays this window's.
    if (!m_dlg105) {
        m_dlg105 = std::make_unique<TDlg105>(this);
        if (Dlg105 == m_dlg105.get())
            Dlg105 = nullptr;
    }
    return *m_dlg105;
}

void TChild::ModifierTexte(TTexteT* t)
{
    if (!t)
        return;
    std::unique_ptr<TTexteT> ancien(t->Dupliquer());
    TDlg105& d = DialogueTexte();
    d.setWindowTitle("Modifier un texte");
    d.Charger(*t);
    // A longer text may take the board past the bound on its characters.
    d.Refus = [this, avant = NombreCaracteres(t->Text)](const std::string& texte) {
        return m_zoduv->DepassementBorne({.Caracteres = NombreCaracteres(texte) - avant});
    };
    const bool ok = Executer(d) == QDialog::Accepted;
    if (!ok && !d.PoliceChangee())
        return;
    SB->Dessiner([&](TCanvas&) {
        DessinerTexte(*ancien, mdEffacer, 0, true);
        DessinerTexte(*t, mdNormal, 0, true);
    });
    FichierSale();
}

void TChild::SupprimerTexte(TTexteT* t)
{
    Undo.ValiderUndo(3).ListT.Add(t);
    RetirerObjetPlace(t, m_zoduv->LTexte, [&](TCanvas&) { DessinerTexte(*t, mdEffacer, 0, true); });
}

void TChild::ModifierLogo(TLogoPV* l)
{
    if (!l)
        return;
    std::unique_ptr<TLogoPV> ancien(l->Dupliquer());
    TDlg129 d(*l, this);
    d.setWindowTitle("Modifier une image");
    if (Executer(d) != QDialog::Accepted)
        return;
    SB->Dessiner([&](TCanvas&) {
        DessinerLogo(*ancien, mdEffacer, 0, true);
        DessinerLogo(*l, mdNormal, 0, true);
    });
    FichierSale();
}

void TChild::SupprimerLogo(TLogoPV* l)
{
    Undo.ValiderUndo(3).ListLo.Add(l);
    RetirerObjetPlace(l, m_zoduv->LLogo, [&](TCanvas&) { DessinerLogo(*l, mdEffacer, 0, true); });
}

void TChild::RetirerObjetPlace(TObject* objet, TListObjet& liste, const std::function<void(TCanvas&)>& effacer)
{
    SB->Dessiner(effacer);
    liste.Remove(objet);
    OublierObjetEdition(objet);
}

void TChild::OublierObjetEdition(TObject* objet)
{
    if (m_choixTexte == objet)
        m_choixTexte = nullptr;
    if (m_choixChampComposant == objet)
        m_choixChampComposant = nullptr;
    if (m_choixLogo == objet)
        m_choixLogo = nullptr;
    if (m_choixPlan == objet)
        m_choixPlan = nullptr;
    if (m_choixBordure == objet)
        m_choixBordure = nullptr;
    while (m_borduresAttachees.Remove(objet) >= 0) {
    }
}

// ---------------------------------------------------------------- placing tools

void TChild::Btn_Texte()
{
    // A board at its bound takes no text: said before the dialog is filled.
    if (!PeutAjouter({.Textes = 1})) {
        TerminerMode(true);
        return;
    }
    TDlg105& d = DialogueTexte();
    d.setWindowTitle("Placer un texte");
    d.Charger(*TexteMem);
    d.Refus = [this](const std::string& texte) {
        return m_zoduv->DepassementBorne({.Textes = 1, .Caracteres = NombreCaracteres(texte)});
    };
    if (Executer(d) != QDialog::Accepted) {
        TerminerMode(true);
        return;
    }
    BtnSB(-1, 11);
    // The ghost shows from the first move.
    Modes.OperationOuverte = true;
}

void TChild::Btn_Logo()
{
    if (!PeutAjouter({.Logos = 1})) {
        TerminerMode(true);
        return;
    }
    TLogoPV& l = *LogoMem;
    l.Fichier.clear();
    l.Gra.reset();
    l.FichierValide = false;
    l.L = 300;
    l.H = 100;
    l.Prop_Garder = true;
    l.Prop_Ori = 0;
    l.Face = sfCu;
    // The picture placed is the board's own, as those it was read with are:
    // a relative name stands for a file of its folder, which an untitled
    // board has not. Taken again at each placing, the board may have been
    // saved elsewhere since.
    l.Images.reset();
    if (!SansTitre()) {
        const TImagesDocument images(m_zoduv->NomFichier);
        l.Images = TImagesDocument::Courante();
    }
    TDlg129 d(l, this);
    if (Executer(d) != QDialog::Accepted) {
        TerminerMode(true);
        return;
    }
    BtnSB(-1, 12);
    Modes.OperationOuverte = true;
    l.Pos = Grille(10, 10);
    const TPoint pos = l.Pos;
    SB->AfficherFantome([this, pos](TCanvas&) {
        TLogoPV& m = *LogoMem;
        const TPoint a = GrilleToScreen(pos), b = GrilleToScreen({pos.X + m.L, pos.Y + m.H});
        TracerCadre(Cv(), a.X, a.Y, b.X, b.Y);
    });
}

bool TChild::MenuTitre()
{
    TDlg112 d(m_zoduv->Div->Feuille->Titre, this);
    const bool change = Executer(d) == QDialog::Accepted || d.PoliceChangee();
    if (change) FichierSale();
    return change;
}

// ---------------------------------------------------------------- the tools' tables

void TChild::DefinirOutilsTexte()
{
    TexteMem->Face = sfCu;
    TexteMem->Police.Color = Option.ncolor[1];
    LogoMem = std::make_unique<TLogoPV>();

    // Ghosts: a frame at a screen rectangle taken when it is shown, so that
    // drawing it again takes off exactly what was drawn.
    auto fantomeRect = [this](TRectEcran r) {
        SB->AfficherFantome([this, r](TCanvas&) { TracerCadre(Cv(), r.L, r.T, r.R, r.B); });
    };
    auto fantomeLogo = [this](TPoint pos, int32_t l, int32_t h) {
        SB->AfficherFantome([this, pos, l, h](TCanvas&) {
            const TPoint a = GrilleToScreen(pos), b = GrilleToScreen({pos.X + l, pos.Y + h});
            TracerCadre(Cv(), a.X, a.Y, b.X, b.Y);
        });
    };

    // A placing tool: its ghost follows the snapped pointer, a left press
    // lays a copy of the template there and any other button ends the tool.
    // A copy past the board's bound is refused, the ghost left where it is.
    auto placer = [this](TOutil& outil, TPlaceParPosition modele, std::function<TAjoutTypon()> ajout,
                         std::function<void()> ajouterCopie) {
        outil.Bas = [this, modele, ajout, ajouterCopie](uint8_t shift, int32_t x, int32_t y) {
            if (shift != ssGauche) {
                TerminerMode(true);
                return;
            }
            if (!PeutAjouter(ajout()))
                return;
            SB->EffacerFantome();
            TPoint& pos = *modele.Position();
            pos = Grille(x, y);
            SB->Dessiner([&](TCanvas&) { modele.Dessiner(mdNormal); });
            ajouterCopie();
            modele.Fantome(pos);
        };
        outil.Deplacer = [this, modele](uint8_t, int32_t x, int32_t y) {
            const TPoint p = Grille(x, y);
            TPoint& pos = *modele.Position();
            if (p == pos && SB->FantomeAffiche())
                return;
            SB->EffacerFantome();
            pos = p;
            modele.Fantome(pos);
        };
    };

    // ---- text tool (mode 11)
    placer(*Modes.Outil(11),
           {[this] { return &TexteMem->Pos; },
            [this](uint8_t mode) { DessinerTexte(*TexteMem, mode, 0, true); },
            [this, fantomeRect](TPoint pos) {
                const TTexteT& t = *TexteMem;
                fantomeRect(RectangleEcranTexte(pos, t.Text, t.Police, t.Align));
            }},
           [this] { return TAjoutTypon{.Textes = 1, .Caracteres = NombreCaracteres(TexteMem->Text)}; },
           [this] { m_zoduv->LTexte.Add(TexteMem->Dupliquer()); });

    // ---- picture tool (mode 12)
    placer(*Modes.Outil(12),
           {[this] { return &LogoMem->Pos; },
            [this](uint8_t mode) { DessinerLogo(*LogoMem, mode, 0, true); },
            [this, fantomeLogo](TPoint pos) { fantomeLogo(pos, LogoMem->L, LogoMem->H); }},
           [] { return TAjoutTypon{.Logos = 1}; }, [this] { m_zoduv->LLogo.Add(LogoMem->Dupliquer()); });

    // Where a dragged object goes: the pointer less the grab offset, snapped,
    // Alt keeping the grab's X and Ctrl its Y.
    auto cible = [this](uint8_t shift, int32_t x, int32_t y) {
        return VerrouillerAxes(Grille(x - m_decalage.X, y - m_decalage.Y), m_reference, shift);
    };
    auto saisir = [this](TPoint pos, int32_t x, int32_t y) {
        const TPoint e = GrilleToScreen(pos);
        m_decalage = {x - e.X, y - e.Y};
        m_reference = m_positionDep = pos;
        Modes.OperationOuverte = true;
    };

    // A move kind dragging its object by its position: the press takes the
    // object off the drawing and shows its ghost, the ghost follows the
    // target, the release draws the object where the ghost ended.
    auto glisser = [this, saisir, cible](TGenreOutil k, int genre, TPlaceParPosition choix) {
        k.Genre = genre;
        k.Bas = [this, saisir, choix](uint8_t, int32_t x, int32_t y) {
            const TPoint pos = *choix.Position();
            SB->Dessiner([&](TCanvas&) { choix.Dessiner(mdEffacer); });
            saisir(pos, x, y);
            choix.Fantome(pos);
            return true;
        };
        k.Deplacer = [this, cible, choix](uint8_t shift, int32_t x, int32_t y) {
            const TPoint p = cible(shift, x, y);
            if (!choix.Position() || p == m_positionDep)
                return;
            m_positionDep = p;
            SB->EffacerFantome();
            choix.Fantome(p);
        };
        k.Haut = [this, cible, choix](uint8_t shift, int32_t x, int32_t y) {
            SB->EffacerFantome();
            if (TPoint* pos = choix.Position()) {
                *pos = cible(shift, x, y);
                SB->Dessiner([&](TCanvas&) { choix.Dessiner(mdNormal); });
            }
            Modes.OperationOuverte = false;
            GenreDeplace = 0;
        };
        InsererGenre(GenresDeplacer, std::move(k), OrdreDeplacer);
    };

    // ---- move
    auto trouverTexte = [this](uint8_t, int32_t x, int32_t y) {
        m_choixTexte = ChercherTexte(x, y);
        return m_choixTexte != nullptr;
    };
    glisser(GenreTitre(TDetection::Texte, trouverTexte, "Déplacer le texte", crTexte), 5,
        {[this] { return m_choixTexte ? &m_choixTexte->Pos : nullptr; },
         [this](uint8_t mode) { DessinerTexte(*m_choixTexte, mode, 0, true); },
         [this, fantomeRect](TPoint pos) {
             const TTexteT& t = *m_choixTexte;
             fantomeRect(RectangleEcranTexte(pos, t.Text, t.Police, t.Align));
         }});

    auto trouverChamp = [this](uint8_t, int32_t x, int32_t y) {
        return ChercherChamp(x, y, m_choixChampComposant, m_choixChamp);
    };
    auto champChoisi = [this]() -> TChamp& { return m_choixChampComposant->Champ(m_choixChamp); };
    glisser(GenreTitre(TDetection::Champ, trouverChamp, "Déplacer le champ", crRef, ""), 4,
        {[this, champChoisi] { return m_choixChampComposant ? &champChoisi().Pos : nullptr; },
         [this, champChoisi](uint8_t mode) { DessinerChamp(champChoisi(), mode); },
         [this, champChoisi, fantomeRect](TPoint pos) {
             const TChamp& f = champChoisi();
             fantomeRect(RectangleEcranTexte(pos, f.Text, f.Police, std::max<int32_t>(f.Align, 0)));
         }});

    auto trouverLogo = [this](uint8_t, int32_t x, int32_t y) {
        m_choixLogo = ChercherLogo(x, y);
        return m_choixLogo != nullptr;
    };
    glisser(GenreTitre(TDetection::Image, trouverLogo, "Déplacerl'image", crImage), 7,
        {[this] { return m_choixLogo ? &m_choixLogo->Pos : nullptr; },
         [this](uint8_t mode) { DessinerLogo(*m_choixLogo, mode, 0, true); },
         // A dragged picture moves with its ghost, not only at the release.
         [this, fantomeLogo](TPoint pos) {
             m_choixLogo->Pos = pos;
             fantomeLogo(pos, m_choixLogo->L, m_choixLogo->H);
         }});

    // ---- delete: a press of the left button; hovering looks with none
    AjouterGenreSupprimerConfirme(TDetection::Texte, trouverTexte, "Supprimer le texte", crTexte,
                                  [this] { SupprimerTexte(m_choixTexte); });
    AjouterGenreSupprimerConfirme(TDetection::Image, trouverLogo, "Supprimer l'image", crImage,
                                  [this] { SupprimerLogo(m_choixLogo); });

    // ---- modify: texts, fields and pictures with a left click
    auto modifierGauche = [this](int filtre, const TTrouver& trouver, const char* titre, int curseur,
                                 std::function<void()> modifier) {
        TGenreOutil g = GenreTitre(filtre, trouver, titre, curseur);
        g.Bas = [modifier = std::move(modifier)](uint8_t shift, int32_t, int32_t) {
            if (shift != ssGauche)
                return false;
            modifier();
            return true;
        };
        InsererGenre(GenresModifier, std::move(g), OrdreModifier);
    };
    modifierGauche(TDetection::Texte, trouverTexte, "Modifier le texte", crTexte,
                   [this] { ModifierTexte(m_choixTexte); });

    TGenreOutil champMod;
    champMod.Filtre = TDetection::Champ;
    champMod.Trouver = trouverChamp;
    champMod.Bas = [this](uint8_t shift, int32_t, int32_t) {
        if (shift != ssGauche || !m_choixChampComposant)
            return false;
        TComposant* c = m_choixChampComposant;
        ModifierComposant(c, c->LPa.Count() > 0 ? c->GetPastille(0) : nullptr, shift, m_choixChamp);
        return true;
    };
    champMod.Survol = [this] {
        Curseur(crRef);
        InfoMode("Modifier le composant", "Modifier le placement", "Fin");
    };
    InsererGenre(GenresModifier, champMod, OrdreModifier);

    modifierGauche(TDetection::Image, trouverLogo, "Modifier l'image", crImage,
                   [this] { ModifierLogo(m_choixLogo); });

    // ---- information: a field after the pads, the texts last
    TGenreOutil champInfo;
    champInfo.Filtre = TDetection::Champ;
    champInfo.Trouver = trouverChamp;
    champInfo.Survol = [this] {
        const TComposant& c = *m_choixChampComposant;
        ::Info("Composant: " + c.Champ(1).Text + ", ( id=" + std::to_string(c.Divers.ID) + " )");
    };
    GenresInfo.insert(GenresInfo.begin() + std::min<std::ptrdiff_t>(1, static_cast<std::ptrdiff_t>(GenresInfo.size())),
                      champInfo);
    TGenreOutil texteInfo;
    texteInfo.Trouver = trouverTexte;
    texteInfo.Survol = [this] {
        Curseur(crTexte);
        ::Info("Texte: " + m_choixTexte->TexteInfo());
    };
    GenresInfo.push_back(texteInfo);
}
