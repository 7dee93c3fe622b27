#pragma once
// The large board of the layout window benchmarks, generated: 2,000
// components of 8 pads with their outlines and fields, 20,000 track segments
// on both faces and 4,000 connections between pads, in a window of 1920 x
// 1080 pixels.
#include <QApplication>
#include <QScrollBar>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>

#include "editing/TamponDessin.h"
#include "layout/editor/Child.h"
#include "layout/editor/Option.h"
#include "layout/model/Composant.h"
#include "layout/model/Guide.h"
#include "layout/model/Segment.h"
#include "primitives/Contour.h"

namespace banc {

inline QApplication& Application()
{
    static int argc = 1;
    static char nom[] = "bench_layout_editor";
    static char* argv[] = {nom, nullptr};
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Kept to the end of the process: a QApplication destroyed by the exit
    // handlers crashes in Qt's own teardown.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

inline void Generer(TTypon& d)
{
    // 50 x 40 components, 8 pads each, on a 40 x 28 cm board.
    for (int j = 0; j < 40; ++j)
        for (int i = 0; i < 50; ++i) {
            auto* c = new TComposant();
            c->Divers.Face = fCuCo;
            c->Champ(1).Text = "U" + std::to_string(j * 50 + i + 1);
            const int32_t x = 2000 + i * 800, y = 2000 + j * 700;
            c->Champ(1).Pos = {x, y - 250};
            c->Champ(2).Text = "74HC00";
            c->Champ(2).Pos = {x, y + 550};
            for (int p = 0; p < 8; ++p) {
                auto* pad = new TPastille();
                pad->Pos = {x + (p % 4) * 127 + 50, y + (p / 4) * 300};
                pad->Numero = p + 1;
                pad->Face = sfCuCo;
                pad->FaceIdem = true;
                pad->DimCu = pad->DimCo = {100, p == 0 ? 100 : 150, static_cast<uint8_t>(p == 0 ? fCarre : fRA)};
                pad->DimTP = {50, 50, fRonde};
                c->LPa.Add(pad);
            }
            const TPoint a{x, y - 80}, b{x + 480, y + 380};
            c->LCo.Add(new TContour(a, {b.X, a.Y}, 0xFF0000));
            c->LCo.Add(new TContour({b.X, a.Y}, b, 0xFF0000));
            c->LCo.Add(new TContour(b, {a.X, b.Y}, 0xFF0000));
            c->LCo.Add(new TContour({a.X, b.Y}, a, 0xFF0000));
            d.LCom.AddNew(c);
        }
    // 20,000 segments: tracks of 10 segments, alternately on each face.
    uint32_t graine = 12345;
    auto hasard = [&graine](int32_t n) {
        graine = graine * 1103515245u + 12345u;
        return static_cast<int32_t>((graine >> 8) % static_cast<uint32_t>(n));
    };
    // 4,000 connections between pads of random components.
    for (int k = 0; k < 4000; ++k) {
        const int a = hasard(2000), b = hasard(2000), pa = hasard(8), pb = hasard(8);
        const TComposant* ca = d.LCom.GetComposant(a);
        const TComposant* cb = d.LCom.GetComposant(b);
        auto* g = new TGuide(ca->LPa.GetPastille(pa)->Pos, cb->LPa.GetPastille(pb)->Pos);
        g->ID1 = ca->Divers.ID;
        g->Num1 = pa + 1;
        g->ID2 = cb->Divers.ID;
        g->Num2 = pb + 1;
        d.LGui.Add(g);
    }
    for (int t = 0; t < 2000; ++t) {
        TPoint p{2000 + hasard(40000), 2000 + hasard(28000)};
        for (int s = 0; s < 10; ++s) {
            TPoint q = p;
            const int32_t l = 127 * (1 + hasard(8));
            switch (hasard(4)) {
            case 0: q.X += l; break;
            case 1: q.Y += l; break;
            case 2: q.X += l; q.Y += l; break;
            default: q.X -= l; q.Y += l; break;
            }
            d.LSeg.Add(new TSegment(p, q, 0, t, static_cast<uint8_t>(t % 2), 40 + 20 * (t % 3)));
            p = q;
        }
    }
}

struct Banc {
    Banc()
    {
        Application();
        InitOptionDefaut();
        Option = OptionDefaut;
        fenetre = std::make_unique<TChild>(nullptr, false, "banc", gcNouveau);
        Generer(fenetre->Zoduv());
        const int bh = fenetre->SB->horizontalScrollBar()->sizeHint().height();
        const int bv = fenetre->SB->verticalScrollBar()->sizeHint().width();
        fenetre->resize(1920 + 23 + bv, 1080 + 23 + bh);
        fenetre->show();
        QApplication::processEvents();
    }
    std::unique_ptr<TChild> fenetre;
};

inline Banc& LeBanc()
{
    static Banc* b = new Banc;
    return *b;
}

// Mean wall-clock time of one call, in microseconds: the ratios compare two
// measures taken one after the other in the same run.
inline double Mesurer(int fois, const std::function<void()>& f)
{
    const auto debut = std::chrono::steady_clock::now();
    for (int i = 0; i < fois; ++i)
        f();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - debut).count() / fois;
}


} // namespace banc
