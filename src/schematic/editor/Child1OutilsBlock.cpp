// The block tools of a schematic window: a dotted rectangle drawn with the
// mouse gathers a block, which is then copied and held, moved, deleted into
// the undo ring, or copied or cut to the program's clipboard block and
// pasted, also into another window. Copies held in hand are a ghost over the
// buffer; every document change repaints the area in full.
#include <QImage>
#include <algorithm>
#include <memory>

#include "editing/BorneDocument.h"
#include "editing/TamponDessin.h"
#include "platform/qt/CanvasQt.h"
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

// The held block's rigid part (everything but the wires and bus entries
// with one end outside, which stretch) as it inverts the buffer: white where
// the ghost inverts, black elsewhere, cropped to what it covers. The view's
// scale and the block's reference point on screen at the time it was drawn
// tell where it goes after the block has moved and the view scrolled.
struct TMasqueBloc {
    QImage Image; // Format_RGB32
    QPoint Coin;  // screen position of the image's top left corner
    TPoint Ref;   // document point of reference: the block's middle
    TPoint RefEcran;
    TPoint Echelle; // screen extent of 10,000 x 10,000 units from Ref
    // A black picture of the buffer's size on which what stretches is drawn
    // at each step, black again afterwards, and its canvas.
    mutable QImage Etire;
    mutable std::unique_ptr<platform::TCanvasQt> CanvasEtire;
};

namespace {

TPoint EchelleVue(const TChild& w, TPoint ref)
{
    const TPoint a = w.GrilleToScreen(ref), b = w.GrilleToScreen({ref.X + 10000, ref.Y + 10000});
    return {b.X - a.X, b.Y - a.Y};
}

void DessinerBlock(TChild& w, const TBlock& b, bool rigide, bool etire)
{
    TListObjet fils, entrees;
    for (int i = 0; i < b.ListDF.Count(); ++i) {
        const auto* f = b.ListDF.Objet<TDeleteF>(i);
        if (f->AutoConnect ? rigide : etire)
            fils.Add(f->F);
    }
    for (int i = 0; i < b.ListDE.Count(); ++i) {
        const auto* e = b.ListDE.Objet<TDeleteE>(i);
        if (e->AutoConnect ? rigide : etire)
            entrees.Add(e->E);
    }
    if (!rigide) {
        w.DessinerListe(nullptr, nullptr, &fils, &entrees, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                        mdFantome);
        return;
    }
    w.DessinerListe(&b.ListLo, &b.ListS, &fils, &entrees, &b.ListJ, &b.ListLa, &b.ListDst, &b.ListDat, &b.ListT,
                    &b.ListZt, mdFantome);
    w.DessinerListe(&b.LCartLog, nullptr, nullptr, nullptr, nullptr, nullptr, &b.LCartDst, nullptr, &b.LCartTex,
                    nullptr, mdFantome);
}

// One inverted group of the rigid part drawn on a black picture of the
// buffer's size; none when the block reaches the picture's border (what lay
// outside was not drawn and could later move into view).
std::shared_ptr<const TMasqueBloc> FaireMasque(TChild& w, const TBlock& b, QSize taille)
{
    QImage image(taille, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        platform::TCanvasQt c(&image);
        c.DebutGroupeInverse();
        w.DessinerSur(c, [&] { DessinerBlock(w, b, true, false); });
        c.FinGroupeInverse();
    }
    int x0 = taille.width(), y0 = taille.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* l = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (l[x] & 0x00FFFFFFu) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    }
    if (x1 < 0 || x0 == 0 || y0 == 0 || x1 == taille.width() - 1 || y1 == taille.height() - 1)
        return nullptr;
    auto m = std::make_shared<TMasqueBloc>();
    m->Image = image.copy(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
    m->Coin = {x0, y0};
    m->Ref = b.PMilieu;
    m->RefEcran = w.GrilleToScreen(b.PMilieu);
    m->Echelle = EchelleVue(w, b.PMilieu);
    return m;
}

// The buffer inverted under the mask placed at `coin`.
void InverserSous(QImage& tampon, const QImage& masque, QPoint coin)
{
    const QRect zone = QRect(coin, masque.size()).intersected(tampon.rect());
    for (int y = zone.top(); y <= zone.bottom(); ++y) {
        uint32_t* __restrict l = reinterpret_cast<uint32_t*>(tampon.scanLine(y)) + zone.left();
        const uint32_t* __restrict m =
            reinterpret_cast<const uint32_t*>(masque.constScanLine(y - coin.y())) + zone.left() - coin.x();
        const int n = zone.width();
        for (int i = 0; i < n; ++i)
            l[i] ^= m[i] & 0x00FFFFFFu;
    }
}

// The copies held in hand: a ghost over the buffer. After a step the rigid
// part's mask is only moved; what stretches is drawn each time, and where
// both cover a pixel it is inverted once, as in a single group.
void AfficherBlock(TChild& w, const TBlock& b, bool pas = false)
{
    if (!pas) {
        w.MasqueBloc.reset();
        w.DeplacementMasque = {0, 0};
        if (w.SB && !w.SB->Tampon().isNull())
            w.MasqueBloc = FaireMasque(w, b, w.SB->Tampon().size());
    }
    std::shared_ptr<const TMasqueBloc> masque = w.MasqueBloc;
    const TPoint d = w.DeplacementMasque;
    w.SB->AfficherFantome([&w, &b, masque, d](platform::TCanvas& c) {
        auto* qt = dynamic_cast<platform::TCanvasQt*>(&c);
        QImage* tampon = qt ? qt->ImageQt() : nullptr;
        if (!tampon || !masque || EchelleVue(w, masque->Ref) != masque->Echelle ||
            tampon->format() != QImage::Format_RGB32) {
            if (qt)
                qt->DebutGroupeInverse();
            w.DessinerSur(c, [&] { DessinerBlock(w, b, true, true); });
            if (qt)
                qt->FinGroupeInverse();
            return;
        }
        const TPoint ici = w.GrilleToScreen({masque->Ref.X + d.X, masque->Ref.Y + d.Y});
        const QPoint coin = masque->Coin + QPoint(ici.X - masque->RefEcran.X, ici.Y - masque->RefEcran.Y);
        InverserSous(*tampon, masque->Image, coin);
        // What stretches, inverted on a picture of its own within the
        // screen box of its ends, less what the mask already inverts.
        QRect boite;
        auto ajouter = [&](TPoint a1, TPoint a2) {
            const TPoint a = w.GrilleToScreen(a1), e = w.GrilleToScreen(a2);
            boite = boite.united(QRect(QPoint(std::min(a.X, e.X), std::min(a.Y, e.Y)),
                                       QPoint(std::max(a.X, e.X), std::max(a.Y, e.Y))));
        };
        for (int i = 0; i < b.ListDF.Count(); ++i)
            if (const auto* f = b.ListDF.Objet<TDeleteF>(i); !f->AutoConnect)
                ajouter(f->F->A1, f->F->A2);
        for (int i = 0; i < b.ListDE.Count(); ++i)
            if (const auto* e = b.ListDE.Objet<TDeleteE>(i); !e->AutoConnect)
                ajouter(e->E->A1, e->E->A2);
        if (boite.isNull())
            return;
        // Wide pens and bus ends: a margin of 4 mm on screen, and more.
        const int marge = std::max(16, std::abs(masque->Echelle.X) / 25);
        const QRect zone = boite.adjusted(-marge, -marge, marge, marge).intersected(tampon->rect());
        if (zone.isEmpty())
            return;
        if (masque->Etire.size() != tampon->size()) {
            masque->CanvasEtire.reset();
            masque->Etire = QImage(tampon->size(), QImage::Format_RGB32);
            masque->Etire.fill(Qt::black);
            masque->CanvasEtire = std::make_unique<platform::TCanvasQt>(&masque->Etire);
        }
        platform::TCanvasQt& e = *masque->CanvasEtire;
        QImage& etire = masque->Etire;
        e.SetClipRect({zone.left(), zone.top(), zone.right() + 1, zone.bottom() + 1});
        e.DebutGroupeInverse();
        w.DessinerSur(e, [&] { DessinerBlock(w, b, false, true); });
        e.FinGroupeInverse();
        e.ResetClip();
        const QRect masqueIci(coin, masque->Image.size());
        for (int y = zone.top(); y <= zone.bottom(); ++y) {
            uint32_t* __restrict t = reinterpret_cast<uint32_t*>(tampon->scanLine(y));
            uint32_t* __restrict l = reinterpret_cast<uint32_t*>(etire.scanLine(y));
            const bool dansMasque = y >= masqueIci.top() && y <= masqueIci.bottom();
            const auto* m = dansMasque
                                ? reinterpret_cast<const uint32_t*>(masque->Image.constScanLine(y - coin.y()))
                                : nullptr;
            for (int x = zone.left(); x <= zone.right(); ++x) {
                uint32_t inverser = l[x] & 0x00FFFFFFu;
                if (inverser && m && x >= masqueIci.left() && x <= masqueIci.right() &&
                    (m[x - coin.x()] & 0x00FFFFFFu))
                    inverser = 0;
                t[x] ^= inverser;
                l[x] = 0xFF000000u;
            }
        }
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
            // A copy that would take the document past a bound of its file
            // is refused; the block stays in hand.
            if (mode != 21 && !AjoutAdmis(Sch().DepassementBorne(b.AjoutBorne(Sch()))))
                return;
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
        DeplacementMasque = {DeplacementMasque.X + p.X - Nw.X, DeplacementMasque.Y + p.Y - Nw.Y};
        Nw = p;
        AfficherBlock(*this, b, true);
        return;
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
    // A part copied into the clipboard leaves the schematic as it was.
    if (mode != 23)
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
    MasqueBloc.reset();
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
    MasqueBloc.reset();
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
