#pragma once
// What the print previews of the layout and schematic programs share: the
// page's size in preview pixels, and the frame drawn over the page once its
// drawing is done (grey beyond the page, the unprintable bands whitened, the
// printable area dotted, and the paper and margin checks against the printer
// in red), with the warning the dialog shows.
#include <cstdint>
#include <string>

#include "platform/Canvas.h"
#include "primitives/impression0.h"

// The page in preview pixels: W x H with the long side Cote, K pixels per
// hundredth of a millimetre.
struct TApercuPage {
    int32_t W = 1, H = 1;
    double K = 0;
    // Round(V x K).
    int32_t Px(int32_t V) const;
};
TApercuPage MesurerApercu(const TPage& Page, int32_t Cote);

struct TControleApercu {
    bool FeuilleTropPetite = false; // the paper is more than half a millimetre short
    bool MargesTropPetites = false; // a margin of the page is smaller than the printer's
};

// Over the page drawn at (0, 0)-(W, H) of an image of LargeurImage x
// HauteurImage pixels. Page: the page previewed with its margins; Bandes: the
// margins whitened inside the page's outline; Papier: the printer's paper;
// MargesImprimante: the printer's unprintable margins.
TControleApercu FinirApercu(platform::TCanvas& C, const TApercuPage& A, int32_t LargeurImage, int32_t HauteurImage,
                            const TPage& Page, const TPage& Bandes, const TPage& Papier,
                            const TPage& MargesImprimante);

// "Feuille trop petite", "Marges trop petites", "Feuille + marge trop
// petites", or empty when both checks pass.
std::string TexteControleApercu(const TControleApercu& Controle);
