// Texts by the thousand over the sheet hide one another: drawn from the last
// to the first, each under those after it, one whose pixels the later ones
// all wrote costs a look and makes no font, the window's pixels those of the
// paint that draws everything in order.
#include <QImage>

#include "EssaiDR.h"
#include "Support.h"
#include "platform/qt/CanvasQt.h"
#include "schematic/model/FilBus.h"
#include "schematic/model/TexteSchema.h"

using namespace essai_dr;
using namespace platform;

namespace {

class TextesRecouverts : public TestRecouvrement {
protected:
    // Sheets of n and 4 n objects (remplir), painted whole and deeper in:
    // the texts drawn and the fonts made, bounded alike. Past a thousand
    // and some texts the window is all ink.
    void CoutBorne(int n, const std::function<void(TSchema&, int)>& remplir)
    {
        for (const int nombre : {n, 4 * n}) {
            SCOPED_TRACE(testing::Message() << nombre << " objets");
            TChild& w = Vide();
            remplir(w.Sch(), nombre);
            for (const auto& [zoom, c] : {std::pair{0.5, TPoint{10500, 14850}}, std::pair{4.0, TPoint{6000, 9000}}}) {
                Vue(w, zoom, c);
                const uint64_t traces = w.TextesTraces, polices = TCanvasQt::PolicesFaites();
                Rendu();
                EXPECT_LT(w.TextesTraces - traces, 2500u);
                EXPECT_LT(TCanvasQt::PolicesFaites() - polices, 1000u);
            }
        }
    }
    // n labels of every shape across the sheet, in number: 60,000 wires
    // out of the views the tests take.
    static void Labels(TSchema& s, int n, uint32_t graine, int32_t hautMin, int32_t hautEtendue)
    {
        const int32_t folio = s.Dive.FActif;
        for (int i = 0; i < 60000; ++i)
            s.ListF.Add(new TFilBus({20000, 29000}, {20500, 29500}, fil, folio));
        auto hasard = [&](uint32_t m) {
            graine = graine * 1103515245u + 12345u;
            return static_cast<int32_t>((graine >> 8) % m);
        };
        for (int k = 0; k < n; ++k) {
            auto* l = new TLabele({hasard(18000) - 500, hasard(27000) - 500}, "NET" + std::to_string(k) + "_LLLLLLLL",
                                  static_cast<uint8_t>(k % 9), hautMin + hasard(static_cast<uint32_t>(hautEtendue)));
            l->Folio = folio;
            l->Police.Color = hasard(0x1000000);
            l->Police.Style = static_cast<uint8_t>(k % 3);
            s.ListLa.Add(l);
        }
    }
    // n texts of longueur characters across the sheet, in 8 fonts and
    // styles, heights from 0.2 to 40 mm, turned by 0, 90, 180 and 270
    // degrees (the last two drawn in the font the text before them left),
    // every alignment and colour; and n / 8 zones of three lines.
    static void Remplir(TSchema& s, int n, size_t longueur)
    {
        const int32_t folio = s.Dive.FActif;
        uint32_t graine = 4242;
        auto hasard = [&](uint32_t m) {
            graine = graine * 1103515245u + 12345u;
            return static_cast<int32_t>((graine >> 8) % m);
        };
        const char* noms[] = {"arial", "varnosti cao", "courier new", "inconnue", "times new roman"};
        auto mot = [&] {
            std::string m;
            for (size_t i = 0; i < longueur; ++i)
                m += static_cast<char>(hasard(6) == 0 ? ' ' : 'A' + hasard(58));
            return m;
        };
        auto police = [&](int k) {
            TPolice p;
            p.Nom = noms[k % 5];
            p.Style = static_cast<uint8_t>(k % 7 == 0 ? fsBold | fsItalic : k % 11 == 0 ? fsUnderline : k % 3);
            p.Haut = k % 13 == 0 ? 20 + hasard(40) : 100 + hasard(3900);
            p.Angle = 90 * (k % 4);
            p.Color = hasard(0x1000000);
            return p;
        };
        for (int k = 0; k < n; ++k) {
            const int32_t aligns[] = {0, 2, 6};
            s.ListT.Add(new TTexte(folio, {hasard(23000) - 1000, hasard(31700) - 1000}, mot(), "", aligns[k % 3],
                                   police(k)));
            if (k % 8 == 0) {
                auto* z = new TZoneTexte(folio);
                z->Pos = {hasard(21000), hasard(29700)};
                z->Police = police(k + 1);
                z->Police.Angle = 0;
                z->Align = aligns[k % 3];
                z->Line = {mot(), mot(), mot()};
                s.ListZt.Add(z);
            }
        }
    }
};

} // namespace

// At the whole sheet, at zoom 1 with texts across every edge of the window,
// and deep in, where glyphs pass the stamps' size: the same pixels, fewer
// texts drawn.
TEST_F(TextesRecouverts, DesTextesQuiSeCouvrentDonnentLesPixelsDeLaPeintureEntiere)
{
    TChild& w = Vide();
    w.TextesRecouvrables = 0;
    Remplir(w.Sch(), 1500, 14);
    for (const auto& [zoom, c] : {std::pair{0.5, TPoint{10500, 14850}}, std::pair{1.0, TPoint{6000, 9000}},
                                  std::pair{8.0, TPoint{12000, 20000}}, std::pair{40.0, TPoint{3000, 25000}}}) {
        SCOPED_TRACE(testing::Message() << "zoom " << zoom);
        Vue(w, zoom, c);
        // Twice: a text's stamp is made at its second drawing.
        for (int fois = 0; fois < 2; ++fois) {
            const uint64_t avant = w.TextesTraces;
            const auto [econome, entier] = DeuxRoutes(w);
            EXPECT_EQ(econome, entier);
            const uint64_t tous = w.TextesTraces - avant;
            w.PeintureEconome = true;
            const uint64_t debut = w.TextesTraces;
            Rendu();
            EXPECT_LT(w.TextesTraces - debut, tous / 2);
        }
    }
}

// The walk's cost: texts by the thousand over the sheet, at the whole sheet
// and deeper in, four times as many: the same few texts drawn and fonts
// made, the others a look each.
TEST_F(TextesRecouverts, DesTextesCouvertsCoutentUnRegard)
{
    CoutBorne(4000, [](TSchema& s, int n) { Remplir(s, n, 20); });
}

// Labels of every shape by the thousand, on a sheet of shapes drawn in
// number: under one another, the same pixels as in order, fewer drawn.
TEST_F(TextesRecouverts, DesLabelsQuiSeCouvrentDonnentLesPixelsDeLaPeintureEntiere)
{
    TChild& w = Vide();
    w.TextesRecouvrables = 0;
    Labels(w.Sch(), 3000, 777, 100, 2500);
    for (const auto& [zoom, c] : {std::pair{0.5, TPoint{10500, 14850}}, std::pair{2.0, TPoint{6000, 9000}},
                                  std::pair{20.0, TPoint{9000, 12000}}}) {
        SCOPED_TRACE(testing::Message() << "zoom " << zoom);
        Vue(w, zoom, c);
        for (int fois = 0; fois < 2; ++fois) {
            const uint64_t avant = w.TextesTraces;
            const auto [econome, entier] = DeuxRoutes(w);
            EXPECT_EQ(econome, entier);
            // Drawn under one another, a part of them; in order, all
            // those on the sheet.
            EXPECT_LT(w.TextesTraces - avant, 3000u + 2000u);
        }
    }
}

// The labels' walk costs the few drawn and the fonts they make, four times
// as many labels over the sheet or not.
TEST_F(TextesRecouverts, DesLabelsCouvertsCoutentUnRegard)
{
    CoutBorne(3000, [](TSchema& s, int n) { Labels(s, n, 99, 500, 3500); });
}
