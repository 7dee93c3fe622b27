#pragma once
// A recording canvas that asks the program to end once it has recorded a
// number of drawing calls, as a signal coming in the middle of a paint would.
// The request is taken back when the canvas goes, so that the next paint of
// the test program is whole.
#include <cstddef>

#include "platform/CanvasEnregistreur.h"
#include "platform/Interruption.h"

namespace essai {

class TCanvasInterrompu : public platform::TCanvasEnregistreur {
public:
    explicit TCanvasInterrompu(size_t apres) : m_apres(apres) {}
    ~TCanvasInterrompu() override { platform::AnnulerInterruption(); }

    void Rectangle(int32_t l, int32_t t, int32_t r, int32_t b) override
    {
        TCanvasEnregistreur::Rectangle(l, t, r, b);
        Compter();
    }
    void Ellipse(int32_t l, int32_t t, int32_t r, int32_t b) override
    {
        TCanvasEnregistreur::Ellipse(l, t, r, b);
        Compter();
    }
    void RoundRect(int32_t l, int32_t t, int32_t r, int32_t b, int32_t cx, int32_t cy) override
    {
        TCanvasEnregistreur::RoundRect(l, t, r, b, cx, cy);
        Compter();
    }
    void TextOut(int32_t x, int32_t y, const std::string& texte) override
    {
        TCanvasEnregistreur::TextOut(x, y, texte);
        Compter();
    }

protected:
    void DoLine(platform::TPointCanvas a, platform::TPointCanvas b) override
    {
        TCanvasEnregistreur::DoLine(a, b);
        Compter();
    }
    void DoPoly(const platform::TPointCanvas* p, size_t n, bool ferme) override
    {
        TCanvasEnregistreur::DoPoly(p, n, ferme);
        Compter();
    }
    void DoArc(platform::TFormeArc forme, int32_t l, int32_t t, int32_t r, int32_t b, int32_t x1, int32_t y1,
               int32_t x2, int32_t y2) override
    {
        TCanvasEnregistreur::DoArc(forme, l, t, r, b, x1, y1, x2, y2);
        Compter();
    }

private:
    void Compter()
    {
        if (Appels().size() >= m_apres)
            platform::DemanderInterruption();
    }

    size_t m_apres;
};

} // namespace essai
