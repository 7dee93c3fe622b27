// The extra item kinds: registration and shared resources, static and progress items.
#include <gtest/gtest.h>

#include <QPainter>

#include "Galerie.h"
#include "support/ComparaisonImages.h"
#include "toolbar/zbBarExtItems.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarLargeButton.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarStatic.h"
#include "toolbar/zbBarUnit.h"

namespace essai_fenetres {
namespace {

TEST(GenresSupplementaires, EnregistrementEtPremierJour)
{
    std::vector<std::string> avant;
    {
        // Registration is tied to the life of g: the kinds are looked up while it exists, and the
        // closing brace destroys it before the checks that expect them gone. Moving those checks
        // inside the block would make them fail.
        Galerie g;
        ASSERT_NE(zbBarFindItemKind("TzbBarStatic"), nullptr);
        ASSERT_NE(zbBarFindItemKind("TzbBarProgressItem"), nullptr);
        // In the table's order, after the framework's own kinds.
        std::vector<std::string> ordre;
        for (const TzbBarItemKind& k : zbBarItemKinds())
            ordre.push_back(k.className);
        // A name that is absent gives ordre.size(), so a missing TzbBarProgressItem would still
        // satisfy the comparison below. That is why both kinds are looked up with ASSERT_NE first.
        auto pos = [&](const char* n) { return std::find(ordre.begin(), ordre.end(), n) - ordre.begin(); };
        EXPECT_LT(pos("TzbBarStatic"), pos("TzbBarProgressItem"));
        EXPECT_EQ(zbBarTodayText(), "Aujourd'hui");
        EXPECT_EQ(zbBarClearText(), "RAZ");
        EXPECT_EQ(zbBarTrueTypeMark().size(), QSize(13, 13));
        EXPECT_EQ(zbBarNonTrueTypeMark().size(), QSize(13, 13));
        EXPECT_EQ(zbBarExtGlyph("ZBBARCOLORCOMBO").size(), QSize(16, 16));
        // One shared dialog of each, the same at every call.
        EXPECT_NE(zbBarGetColorDialog(), nullptr);
        EXPECT_EQ(zbBarGetColorDialog(), zbBarGetColorDialog());
        EXPECT_EQ(zbBarGetFontDialog(), zbBarGetFontDialog());
    }
    // After the unit's end none of its kinds is left; unregistering again is ignored.
    EXPECT_EQ(zbBarFindItemKind("TzbBarStatic"), nullptr);
    EXPECT_EQ(zbBarFindItemKind("TzbBarProgressItem"), nullptr);
    const size_t n = zbBarItemKinds().size();
    zbBarUnregisterItem(typeid(TzbBarStatic));
    EXPECT_EQ(zbBarItemKinds().size(), n);
    // Sunday counts as 0 here, not as 7 as in Qt::DayOfWeek: a French week starts on Monday,
    // giving 1, and an American one on Sunday, giving 0.
    EXPECT_EQ(zbBarFirstDayOfWeekOf(QLocale(QLocale::French, QLocale::France)), 1);
    EXPECT_EQ(zbBarFirstDayOfWeekOf(QLocale(QLocale::English, QLocale::UnitedStates)), 0);
}

TEST(GenresSupplementaires, PlagesDeLaBarreDeProgression)
{
    // The item is used on its own, with no bar or control, so what follows checks stored values
    // and arithmetic but no painting.
    TzbBarProgressItem p(nullptr);
    EXPECT_EQ(p.BorderStyle(), sbsLowered);
    struct Cas {
        const char* nom;
        int min, max, position;
        int attenduMin, attenduMax, attenduPosition;
    };
    // Each case starts from 0..100 at 50, then sets Min, Max and Position in that order
    // (a value equal to the current one is left out with INT32_MIN).
    const int rien = INT32_MIN;
    // The bound set last wins and pushes the other one along, then the position is clamped. Max =
    // -10 under Min = 0 gives -10..-10 and moves the position from 50 to -10; Min = 200 over Max =
    // 100 gives 200..200. Each row changes a single value, so no row depends on the order of the
    // setters.
    const Cas cas[] = {
        {"Max sous Min", rien, -10, rien, -10, -10, -10},
        {"Min au-dessus de Max", 200, rien, rien, 200, 200, 200},
        {"Position ramenée dans la plage", 60, rien, rien, 60, 100, 60},
        {"Position au-delà de Max", rien, rien, 500, 0, 100, 100},
        {"Position sous Min", rien, rien, -500, 0, 100, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The range has to be reset before the position. After the second row it is 200..200, and
        // setting 50 first would only clamp it to 200, so the next row would not start at 50.
        p.SetRange(0, 100);
        p.SetPosition(50);
        if (c.min != rien)
            p.SetMin(c.min);
        if (c.max != rien)
            p.SetMax(c.max);
        if (c.position != rien)
            p.SetPosition(c.position);
        EXPECT_EQ(p.Min(), c.attenduMin);
        EXPECT_EQ(p.Max(), c.attenduMax);
        EXPECT_EQ(p.Position(), c.attenduPosition);
    }
    // Filled length: an empty range fills nothing, a range wider than 2^31 does not wrap.
    p.SetRange(5, 5);
    // With Max equal to Min there is no ratio to compute. The answer is -1 and not 0, so code that
    // uses the length must accept a negative value.
    EXPECT_EQ(p.FilledLength(150), -1);
    // The span is 4000000000, above the 2147483647 an int can hold, so the difference needs a
    // wider type. Position 0 lies 2000000000 above Min, which is half the span: 150 / 2 = 75.
    p.SetRange(-2000000000, 2000000000);
    p.SetPosition(0);
    EXPECT_EQ(p.FilledLength(150), 75);
    p.SetPosition(2000000000);
    EXPECT_EQ(p.FilledLength(150), 150);
    // Indents and sizes: a negative value is stored as 0.
    p.SetLeftIndent(-5);
    EXPECT_EQ(p.LeftIndent(), 0);
    p.SetWidth(-1);
    EXPECT_EQ(p.Width(), 0);
}

// A gallery with a static item and a progress item on their own bar.
void ConceptionStatiques(TzbBarConstructeur& b)
{
    ConceptionGalerie(b);
    auto& vide = b.Item<TzbBarStatic>("StatiqueVide", "", 0, 0);
    vide.SetShowCaption(false);
    auto& texte = b.Item<TzbBarStatic>("StatiqueTexte", "Etat", 0, 0);
    texte.SetBorderStyle(sbsLowered);
    auto& barre = b.Item<TzbBarProgressItem>("Progression", "", 0, 0);
    barre.SetShowCaption(false);
    auto& lisse = b.Item<TzbBarProgressItem>("Lisse", "Copie", 0, 0);
    lisse.SetSmooth(true);
    lisse.SetPosition(40);
    auto& grand = b.Item<TzbBarLargeButton>("GrandSans", "Nouveau", 9100, 0);
    auto& image = b.Item<TzbBarLargeButton>("GrandImage", "Image", 9101, 0);
    QImage grande(32, 32, QImage::Format_RGB32), chaude(32, 32, QImage::Format_RGB32);
    // The bottom-left colour is the transparent one: a fuchsia frame around each picture.
    grande.fill(QColor(255, 0, 255));
    chaude.fill(QColor(255, 0, 255));
    // The fill covers pixels 2 to 29 of 32 and leaves a frame two pixels wide. The temporary
    // painter ends with the statement, so the picture is complete before it is handed to the item.
    QPainter(&grande).fillRect(2, 2, 28, 28, QColor(0, 0, 200));
    QPainter(&chaude).fillRect(2, 2, 28, 28, QColor(200, 0, 0));
    image.SetLargeGlyph(grande);
    image.SetHotGlyph(chaude);
    image.SetShowCaption(false);
    // This button and the next share the caption "Pareil" on purpose: GrandsBoutons compares their
    // menu lines pixel by pixel, and a different text would break that.
    auto& menuGrand = b.Item<TzbBarLargeButton>("GrandMenu", "Pareil", 9102, 0);
    auto& menuBouton = b.Bouton("BoutonMenu", "Pareil", 9103, 0);
    auto& sous = b.SousMenu("SubGrands", "Grands", 0);
    b.Lien(*sous.ItemLinks(), menuGrand);
    b.Lien(*sous.ItemLinks(), menuBouton);
    TzbBar& grands = b.Barre("Grands", "Grands", dsTop, 4);
    b.Lien(grands, grand);
    b.Lien(grands, image);
    b.Lien(grands, sous);
    TzbBar& bar = b.Barre("Statiques", "Statiques", dsTop, 3);
    const char* bords[] = {"Creux", "Relief", "Grave", "Bosse"};
    for (int i = 0; i < 4; ++i) {
        auto& s = b.Item<TzbBarStatic>(std::string("Bord") + bords[i], bords[i], 0, 0);
        // The cast relies on four consecutive enumerators starting at sbsLowered, in the order of
        // the names in bords. For i = 2 the item "BordGrave" gets sbsLowered + 2; reordering the
        // enum would put captions on the wrong borders.
        s.SetBorderStyle(static_cast<TzbBarStaticBorderStyle>(sbsLowered + i));
        b.Lien(bar, s, i == 0);
    }
    const char* dispositions[] = {"Gauche", "Droite", "Haut", "Bas"};
    for (int i = 0; i < 4; ++i) {
        auto& l = b.Item<TzbBarLargeButton>(std::string("Grand") + dispositions[i], dispositions[i], 9110 + i, 0);
        // As with the borders, the names in dispositions must follow the enumerators from glLeft
        // on. The four buttons take the numbers 9110 to 9113.
        l.SetGlyphLayout(static_cast<TzbBarGlyphLayout>(glLeft + i));
        l.SetLargeGlyph(grande);
        b.Lien(grands, l, i == 0);
    }
    auto& blocs = b.Item<TzbBarProgressItem>("Blocs", "Blocs", 0, 0);
    // Unlike "Lisse", this item gets no SetSmooth call, so the reference picture shows the default
    // fill beside the smooth one.
    blocs.SetPosition(70);
    b.Lien(bar, vide);
    b.Lien(bar, texte);
    b.Lien(bar, barre, true);
    b.Lien(bar, lisse, true);
    b.Lien(bar, blocs);
}

TEST(GenresSupplementaires, MesuresEtRemplissageDeLaProgression)
{
    CadreEmpreintes g(900, 600, ConceptionStatiques);
    TzbBarControl* bar = nullptr;
    // The bar is found by name because ConceptionGalerie runs first in the design function, and an
    // index would depend on what it builds.
    for (int i = 0; i < g.manager->Bars()->Count(); ++i)
        if (g.Barre(i)->Name() == "Statiques")
            bar = g.FenetreBarre(i);
    ASSERT_NE(bar, nullptr);
    auto controle = [&](const char* nom) { return g.CadreEmpreintes::Controle(bar->ItemLinks(), nom); };
    auto* vide = dynamic_cast<TzbBarStaticControl*>(controle("StatiqueVide"));
    auto* barre = dynamic_cast<TzbBarProgressControl*>(controle("Progression"));
    ASSERT_NE(vide, nullptr);
    ASSERT_NE(barre, nullptr);
    // Neither caption nor image: one button; the progress item only its bar (and border).
    EXPECT_EQ(vide->GetWidth(), g.manager->ButtonWidth());
    // This makes 156 pixels. The caption is empty and hidden, so no text width enters, and the
    // design function sets neither width nor indent on this item: the defaults are being measured.
    EXPECT_EQ(barre->GetWidth(), 2 * 1 + 150 + 2 + 2);
    // Not selected by the keyboard outside customizing.
    EXPECT_FALSE(vide->CanSelect());

    // Half the bar filled for Position 0 in -2e9..2e9: pixels of the bar colour on the left half only.
    auto* p = dynamic_cast<TzbBarProgressItem*>(g.Item("Progression"));
    p->SetRange(-2000000000, 2000000000);
    p->SetPosition(0);
    // A smooth fill is needed for the count below: gaps between blocks would lower the number of
    // highlighted pixels.
    p->SetSmooth(true);
    Traiter();
    const QImage image = bar->grab().toImage();
    // GetItemRect is relative to the client area while grab() covers the whole widget, hence the
    // shift by the client area's origin.
    const QRect B = barre->BarRect(bar->GetItemRect(barre)).translated(bar->ClientArea().topLeft());
    const QRgb surbrillance = SysColor(sc::Highlight).rgb();
    const int y = B.center().y();
    int remplis = 0;
    // RDroite serves as an exclusive end. QRect::right() is left + width - 1, so using it with <
    // would skip the last column.
    for (int x = B.left(); x < RDroite(B); ++x)
        if (image.pixel(x, y) == surbrillance)
            ++remplis;
    EXPECT_EQ(remplis, B.width() / 2);
    // An empty range fills nothing.
    p->SetRange(7, 7);
    Traiter();
    // Only the range has changed, not the layout, so B and y from the first picture are still
    // valid for this one.
    const QImage vide2 = bar->grab().toImage();
    remplis = 0;
    for (int x = B.left(); x < RDroite(B); ++x)
        if (vide2.pixel(x, y) == surbrillance)
            ++remplis;
    EXPECT_EQ(remplis, 0);
}

TEST(GenresSupplementaires, GrandsBoutons)
{
    CadreEmpreintes g(900, 600, ConceptionStatiques);
    TzbBarControl* bar = nullptr;
    for (int i = 0; i < g.manager->Bars()->Count(); ++i)
        if (g.Barre(i)->Name() == "Grands")
            bar = g.FenetreBarre(i);
    ASSERT_NE(bar, nullptr);
    auto controle = [&](const char* nom) {
        return dynamic_cast<TzbBarLargeButtonControl*>(g.CadreEmpreintes::Controle(bar->ItemLinks(), nom));
    };
    TzbBarLargeButtonControl* sans = controle("GrandSans");
    TzbBarLargeButtonControl* image = controle("GrandImage");
    ASSERT_NE(sans, nullptr);
    ASSERT_NE(image, nullptr);
    const QFontMetrics fm(bar->font());
    const int tw = TzbBarItemView::TextWidth(bar, "Nouveau");
    // The expected sizes are computed from the bar's font, since text measures vary between
    // machines. A caption 50 pixels wide gives 66, and one of 14 or less stays at the minimum of
    // 30.
    EXPECT_EQ(sans->GetWidth(), std::max(30, tw + 16));
    EXPECT_EQ(sans->GetHeight(), 26 + fm.height() + 1);
    EXPECT_EQ(image->GetWidth(), 42);
    EXPECT_EQ(image->GetHeight(), 38);
    auto* b = dynamic_cast<TzbBarLargeButton*>(g.Item("GrandImage"));
    b->SetWidth(-1);
    EXPECT_EQ(b->Width(), 0);
    // The stored 0 does not shrink the button: it keeps the width measured from its 32-pixel
    // picture.
    EXPECT_EQ(image->GetWidth(), 42);
    // The hot picture only while selected.
    EXPECT_EQ(image->Picture(false).pixel(5, 5), qRgb(0, 0, 200));
    EXPECT_EQ(image->Picture(true).pixel(5, 5), qRgb(200, 0, 0));
    DeplacerSur(bar, image);
    Traiter();
    const QRect r = bar->GetItemRect(image).translated(bar->ClientArea().topLeft());
    // The centre of the item falls on the picture because this button's caption is hidden.
    EXPECT_EQ(bar->grab().toImage().pixel(r.center()), qRgb(200, 0, 0));

    // In a menu a large button measures and paints like a button of the same caption.
    Clic(bar, g.CadreEmpreintes::Controle(bar->ItemLinks(), "SubGrands"));
    Traiter();
    TzbBarSubMenuControl* menu = CadreEmpreintes::DernierMenu();
    ASSERT_NE(menu, nullptr);
    TzbBarItemControl* grand = g.CadreEmpreintes::Controle(menu->ItemLinks(), "GrandMenu");
    TzbBarItemControl* bouton = g.CadreEmpreintes::Controle(menu->ItemLinks(), "BoutonMenu");
    ASSERT_TRUE(grand && bouton);
    auto* vg = TCustomzbBarWindow::View(grand);
    auto* vb = TCustomzbBarWindow::View(bouton);
    EXPECT_EQ(vg->GetWidth(), vb->GetWidth());
    EXPECT_EQ(vg->GetHeight(), vb->GetHeight());
    const QImage m = menu->grab().toImage();
    const QRect rg = menu->GetItemRect(grand).translated(menu->ClientArea().topLeft());
    const QRect rb = menu->GetItemRect(bouton).translated(menu->ClientArea().topLeft());
    // QImage equality covers size as well as pixels, so a shift of one pixel is enough to fail. It
    // also requires both lines to be in the same state: a selected one would not match the other.
    EXPECT_EQ(m.copy(rg), m.copy(rb));
}

// Stacks the pictures from top to bottom on grey, with 4 pixels under each, the last included.
// Pictures of 100x20 and 80x30 give 100x58, the second starting at y = 24. The list must not be
// empty: a 0x0 image is null and cannot be painted on.
QImage Grille(const std::vector<QImage>& images)
{
    int l = 0, h = 0;
    for (const QImage& i : images) {
        l = std::max(l, i.width());
        h += i.height() + 4;
    }
    QImage r(l, h, QImage::Format_RGB32);
    r.fill(QColor(128, 128, 128));
    QPainter p(&r);
    int y = 0;
    for (const QImage& i : images) {
        p.drawImage(0, y, i);
        y += i.height() + 4;
    }
    return r;
}

// Joins the bar and its list in screen coordinates, so liste must be a top-level window; a child's
// geometry would be relative to its parent. With the bar at (100, 50) sized 300x26 and the list at
// (120, 76) sized 150x200, the image is 300x226 and the list is drawn at (20, 26).
QImage AvecListe(QWidget* barre, QWidget* liste)
{
    const QImage b = barre->grab().toImage();
    const QPoint o = barre->mapToGlobal(QPoint(0, 0));
    const QRect zone = QRect(o, b.size()).united(liste->geometry());
    QImage image(zone.size(), QImage::Format_RGB32);
    image.fill(QColor(128, 128, 128));
    QPainter p(&image);
    p.drawImage(o - zone.topLeft(), b);
    p.drawImage(liste->geometry().topLeft() - zone.topLeft(), liste->grab().toImage());
    return image;
}

TEST(GenresSupplementaires, Images)
{
    CadreEmpreintes g(900, 600, ConceptionStatiques);
    TzbBarControl* statiques = nullptr;
    TzbBarControl* grands = nullptr;
    for (int i = 0; i < g.manager->Bars()->Count(); ++i) {
        if (g.Barre(i)->Name() == "Statiques")
            statiques = g.FenetreBarre(i);
        if (g.Barre(i)->Name() == "Grands")
            grands = g.FenetreBarre(i);
    }
    ASSERT_TRUE(statiques && grands);
    Traiter();
    // Both bars go into one reference file, so a change in either one fails the same comparison.
    essai::ComparerImage(Grille({statiques->grab().toImage(), grands->grab().toImage()}),
                         std::string(SUITE_TEST_DATA) + "/toolbar/genres_statiques_grands.png", "toolbar");
}

TEST(GenresSupplementaires, ListesCouleursEtPolices)
{
    Galerie g;
    TzbBarControl* barre = g.BarreGalerie();
    std::vector<QImage> images;
    // The order of the names is part of the reference: "Couleur" is stacked above "Polices".
    for (const char* nom : {"Couleur", "Polices"}) {
        auto* c = dynamic_cast<TzbBarComboControl*>(g.Controle(nom));
        ASSERT_NE(c, nullptr) << nom;
        // Without editor the click itself opens the list.
        Clic(barre, c);
        // F4 is sent only if the list is still closed, as the key could close one that the click
        // has just opened.
        if (!c->DroppedDown())
            Touche(c->EditWindow(), Qt::Key_F4);
        Traiter();
        auto* combo = dynamic_cast<TzbBarCustomCombo*>(g.Item(nom));
        // AvecListe uses the list without testing it, so its presence and visibility are settled
        // here.
        ASSERT_TRUE(combo->ListBox() && combo->ListBox()->isVisible()) << nom;
        images.push_back(AvecListe(barre, combo->ListBox()));
        // The picture is taken before Escape closes the list. Closing everything then lets the
        // next combo start from a bar at rest, without this list in its picture.
        Touche(c->EditWindow(), Qt::Key_Escape);
        g.manager->HideAll();
        Traiter();
    }
    essai::ComparerImage(Grille(images), std::string(SUITE_TEST_DATA) + "/toolbar/genres_listes.png", "toolbar");
}

} // namespace
} // namespace essai_fenetres
