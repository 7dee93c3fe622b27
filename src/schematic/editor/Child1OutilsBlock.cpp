// The block tools of a schematic window: a dotted rectangle drawn with the
// mouse gathers a block, which is then copied and held, moved, deleted into
// the undo ring, or copied or cut to the program's clipboard block and
// pasted, also into another window. Copies held in hand are a ghost over the
// buffer; every document change repaints the area in full.
#include "editing/TamponDessin.h"
#include "layout/model/UnitesPV.h"
#include "platform/BoiteMessage.h"
#include "schematic/editor/CadreChild.h"
#include "schematic/editor/Child1.h"
#include "schematic/editor/DialOption.h"
#include "schematic/editor/block.h"
#include "schematic/editor/pressepap.h"
#include "schematic/editor/uToolC.h"
#include "schematic/model/Schema.h"
#include "schematic/model/Symbole.h"

void TracerCadreZoom(platform::TCanvas& c, TPoint a, TPoint b);

namespace {

// The copies held in hand: a ghost over the buffer.
void AfficherBlock(TChild& w, const TBlock& b)
{
    w.AfficherFantome([&w, &b] {
        TListObjet fils, entrees;
        for (int i = 0; i < b.ListDF.Count(); ++i)
            fils.Add(b.ListDF.Objet<TDeleteF>(i)->F);
        for (int i = 0; i < b.ListDE.Count(); ++i)
            entrees.Add(b.ListDE.Objet<TDeleteE>(i)->E);
        w.DessinerListe(&b.ListLo, &b.ListS, &fils, &entrees, &b.ListJ, &b.ListLa, &b.ListDst, &b.ListDat, &b.ListT,
                        &b.ListZt, mdFantome);
        w.DessinerListe(&b.LCartLog, nullptr, nullptr, nullptr, nullptr, nullptr, &b.LCartDst, nullptr, &b.LCartTex,
                        nullptr, mdFantome);
    });
}

// A block of the document's own objects in hand: they leave the buffer's
// paint, so that each step of the move only erases and draws the ghost.
void CacherBlock(TChild& w, const TBlock& b)
{
    w.Caches.clear();
    for (const TListObjet* l : {static_cast<const TListObjet*>(&b.ListS), static_cast<const TListObjet*>(&b.ListJ),
                                static_cast<const TListObjet*>(&b.ListLa), static_cast<const TListObjet*>(&b.ListT),
                                static_cast<const TListObjet*>(&b.ListDst), static_cast<const TListObjet*>(&b.ListDat),
                                static_cast<const TListObjet*>(&b.ListLo), static_cast<const TListObjet*>(&b.ListZt),
                                static_cast<const TListObjet*>(&b.LCartLog),
                                static_cast<const TListObjet*>(&b.LCartTex),
                                static_cast<const TListObjet*>(&b.LCartDst)})
        for (int i = 0; i < l->Count(); ++i)
            w.Caches.insert(l->Items(i));
    for (int i = 0; i < b.ListDF.Count(); ++i)
        w.Caches.insert(b.ListDF.Objet<TDeleteF>(i)->F);
    for (int i = 0; i < b.ListDE.Count(); ++i)
        w.Caches.insert(b.ListDE.Objet<TDeleteE>(i)->E);
}

// The block each mode works with.
TBlock& BlockDuMode(int mode)
{
    return mode >= 23 ? BlockPressePapier() : BlockTravail();
}

} // namespace

void TChild::MouseDownBl(uint8_t shift, int32_t x, int32_t y)
{
    const int mode = Mode();
    TBlock& b = BlockDuMode(mode);
    if (EtatBlock == 2) {
        if (shift == ssDroit) {
            EffacerFantome();
            b.Tourner(b.PMilieu);
        } else if (shift == ssGauche) {
            if (Option.Sym.Juxta && Sch().ListS.JuxtaBloc(b.ListS)) {
                ::Buzzer("Juxtaposition d'un des symboles");
                return;
            }
            EffacerFantome();
            if (mode == 21) {
                b.Clear();
                Caches.clear();
                EtatBlock = 0;
                Valide() = false;
                Rafraichir();
                return;
            }
            b.Ajouter(Sch());
            RafraichirPalette(m_sch.get());
        } else {
            return;
        }
        // Only a copy put into the document changes the picture under the ghost.
        if (shift == ssGauche)
            Rafraichir();
        AfficherBlock(*this, b);
        return;
    }
    if (mode == 24)
        return;
    if (shift == ssDroit) {
        if (EtatBlock == 1)
            ::Buzzer("Bouton non actif actuellement");
        else
            AfficherMenuPopup();
        return;
    }
    if (shift != ssGauche)
        return;
    BlA = BlB = {x, y};
    EtatBlock = 1;
    Valide() = true;
    const TPoint a = BlA, c = BlB;
    SB->AfficherFantome([a, c](platform::TCanvas& cv) { TracerCadreZoom(cv, a, c); });
}

void TChild::MouseMoveBl(uint8_t shift, int32_t x, int32_t y)
{
    const int mode = Mode();
    TBlock& b = BlockDuMode(mode);
    if (EtatBlock == 1) {
        if (!(shift & ssGauche))
            return;
        EffacerFantome();
        BlB = {x, y};
        const TPoint a = BlA, c = BlB;
        SB->AfficherFantome([a, c](platform::TCanvas& cv) { TracerCadreZoom(cv, a, c); });
        return;
    }
    const TPoint p = Grille(x, y, 0);
    if (mode == 24 && EtatBlock == 0) {
        if (!b.Valide)
            return;
        // The first move brings the clipboard's block onto this window's sheet.
        b.ChangerDeFolio(Sch().Dive.FActif);
        b.Deplacer({p.X - b.PMilieu.X, p.Y - b.PMilieu.Y});
        EtatBlock = 2;
        Valide() = true;
        Nw = p;
    } else if (EtatBlock == 2 && p != Nw) {
        EffacerFantome();
        b.Deplacer({p.X - Nw.X, p.Y - Nw.Y});
        Nw = p;
    } else {
        return;
    }
    AfficherBlock(*this, b);
}

void TChild::MouseUpBl(uint8_t, int32_t x, int32_t y)
{
    if (EtatBlock != 1)
        return;
    EffacerFantome();
    BlB = {x, y};
    const int mode = Mode();
    TBlock& b = BlockDuMode(mode);
    EtatBlock = 0;
    Valide() = false;
    TSchema& s = Sch();
    const bool partiel = mode != 20 && mode != 23;
    if (mode == 23 || mode == 25)
        b.FreeObjetPointe();
    // The picking grid of 50.
    if (!b.Creer(s, Grille(BlA.X, BlA.Y, 2), Grille(BlB.X, BlB.Y, 2), partiel)) {
        ::Buzzer("Ce bloc est vide");
        if (m_cadre && mode >= 23)
            m_cadre->SetCollerActif();
        return;
    }
    switch (mode) {
    case 20:
        b.Dupliquer();
        EtatBlock = 2;
        Valide() = true;
        Nw = Grille(x, y, 0);
        MouseMoveBl(0, x, y);
        AfficherBlock(*this, b);
        return;
    case 21:
        EtatBlock = 2;
        Valide() = true;
        Nw = Grille(x, y, 0);
        CacherBlock(*this, b);
        Rafraichir();
        AfficherBlock(*this, b);
        return;
    case 22: {
        if (Option.ConfirmerDelete) {
            auto n = [](const TListObjet& l) { return std::to_string(l.Count()); };
            const std::string q = "Supprimer: \n\n" + n(b.ListS) + " symbole(s),\n" + n(b.ListDF) +
                                  " fil(s) et bus,\n" + n(b.ListJ) + " jonction(s),\n" + n(b.ListLa) +
                                  " label(s),\n" + n(b.ListDE) + " entrée(s) de bus\n" + n(b.ListDst) +
                                  " dessin Dst\n" + n(b.ListDat) + " dessin Dat\n" + n(b.ListLo) + " image\n" +
                                  n(b.ListZt) + " zone de texte\n ?";
            if (!platform::QuestionOuiNon(q)) {
                b.Clear();
                return;
            }
        }
        TUndo& r = Undo.ValiderUndo(uAutre);
        b.Supprimer(s, &r);
        b.Clear();
        RetirerDesBrilles([&r](const TObject* o) { return r.Contient(o); });
        if (r.Contient(ObjetNiveau))
            ObjetNiveau = nullptr;
        FichierSale();
        break;
    }
    case 23:
        CopierBlockDansPressePapier(b, BlA, BlB);
        if (Option.Edition.Confirmer)
            platform::MessageInformation("Cette partie est copiée");
        b.Dupliquer();
        break;
    case 25:
        CopierBlockDansPressePapier(b, BlA, BlB);
        // The clipboard block owns what the cut takes: no undo.
        b.Supprimer(s, nullptr);
        RetirerDesBrilles([&b](const TObject* o) { return b.Contient(o); });
        ObjetNiveau = nullptr;
        break;
    default: break;
    }
    if (m_cadre && mode >= 23)
        m_cadre->SetCollerActif();
    Rafraichir();
    FichierSale();
    RafraichirPalette(m_sch.get());
}

void TChild::CopierBlockDansPressePapier(TBlock& b, TPoint a, TPoint c)
{
    ExporterBlock(b, Grille(a.X, a.Y, 2), Grille(c.X, c.Y, 2));
}

void TChild::ExporterBlock(TBlock& b, TPoint p1, TPoint p2)
{
    TSchema& s = Sch();
    s.ActualiserTexteChamp();
    const TPoint coin{std::min(p1.X, p2.X), std::min(p1.Y, p2.Y)};
    const TPoint taille{std::abs(p2.X - p1.X), std::abs(p2.Y - p1.Y)};
    // Half a wire has no place in a picture of the part.
    TListObjet fils, entrees;
    for (int i = 0; i < b.ListDF.Count(); ++i)
        if (b.ListDF.Objet<TDeleteF>(i)->AutoConnect)
            fils.Add(b.ListDF.Objet<TDeleteF>(i)->F);
    for (int i = 0; i < b.ListDE.Count(); ++i)
        if (b.ListDE.Objet<TDeleteE>(i)->AutoConnect)
            entrees.Add(b.ListDE.Objet<TDeleteE>(i)->E);
    TListesSchema l;
    l.Logos = &b.ListLo;
    l.Symboles = &b.ListS;
    l.Fils = &fils;
    l.EntreBus = &entrees;
    l.Jonctions = &b.ListJ;
    l.Labels = &b.ListLa;
    l.DessinsDst = &b.ListDst;
    l.DessinsDat = &b.ListDat;
    l.Textes = &b.ListT;
    l.ZonesTexte = &b.ListZt;
    l.CartoucheLogos = &b.LCartLog;
    l.CartoucheTextes = &b.LCartTex;
    l.CartoucheDessins = &b.LCartDst;
    b.Deplacer({-coin.X, -coin.Y});
    // An untitled document has no folder to write its metafiles into.
    PlacerDansPressePapier(l, taille, SansTitre() ? std::string() : s.FileName);
    b.Deplacer(coin);
}

void TChild::FinCopierBlock()
{
    EffacerFantome();
    const int mode = Mode();
    // The working block holds copies while a copy is in hand, otherwise
    // the document's own objects; the clipboard block keeps its copies.
    if (EtatBlock == 2 && mode == 20)
        BlockTravail().FreeObjetPointe();
    else if (mode >= 20 && mode <= 22)
        BlockTravail().Clear();
    EtatBlock = 0;
    Rafraichir();
}

void TChild::FinDeplacerBlock()
{
    EffacerFantome();
    TBlock& b = BlockTravail();
    if (EtatBlock == 2)
        b.Deplacer({b.Initial.X - b.PMilieu.X, b.Initial.Y - b.PMilieu.Y});
    b.Clear();
    Caches.clear();
    EtatBlock = 0;
    Rafraichir();
}

void TChild::FinBlocksTenus()
{
    if (Mode() == 20 || Mode() == 21 || Mode() == 24)
        TerminerMode(true);
}

void TChild::MenuCopierBlock()
{
    BtnSB(-1, 23);
}

void TChild::MenuCouperBlock()
{
    BtnSB(-1, 25);
}

void TChild::MenuCollerBlock()
{
    if (!BlockPressePapier().Valide)
        return;
    BtnSB(-1, 24);
}

void TChild::MenuCopierSchemaEntier()
{
    // A paste in hand holds the clipboard block that this copy refills.
    if (!TerminerPourCommande())
        return;
    TSchema& s = Sch();
    s.ActualiserTexteChamp();
    TTaille r;
    if (!s.CalculerTaille(r, false)) {
        ::Buzzer("Taille non valide");
        return;
    }
    const TPoint a{r.Xmin - 800, r.Ymin - 800}, c{r.Xmax + 800, r.Ymax + 800};
    TBlock& b = BlockPressePapier();
    b.FreeObjetPointe();
    if (!b.Creer(s, a, c, false))
        ::Buzzer("Ce bloc est vide");
    else {
        ExporterBlock(b, a, c);
        b.Dupliquer();
    }
    if (m_cadre)
        m_cadre->SetCollerActif();
}
