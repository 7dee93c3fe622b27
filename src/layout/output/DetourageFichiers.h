#pragma once
// The isolation-milling files: the paths of up to three faces (copper,
// component, silkscreen) written as ISO G-code for a milling machine or as
// HPGL for a plotter-type engraver, in the frame of the drill and Gerber
// files: measured from the board's origin, y upward.
#include <array>
#include <cstdint>
#include <string>

#include "foundation/Types.h"
#include "layout/model/Geometrique.h"
#include "layout/output/Detourage.h"
#include "layout/output/Magasin.h"
#include "platform/StringList.h"

class TTypon;

// "X10 Y2.5": millimetres.
std::string TexteISODetourage(TPoint P);
// "400 100": steps; integers when Arrondir, else 3 decimals.
std::string TexteHPGL(TPoint P, int32_t Pas, bool Arrondir);

// The paths of one list, each chain started by a travel and a descent, cut
// point after point, lifted between chains. ISO: Lever and Descente are the
// depth lines ("G00 Z2", "G01 Z-0.1"); Leve adds the last lift.
void EcrireCheminsISO(platform::TStringList& Lignes, const TListSegDroite& Chemins, const std::string& Lever,
                      const std::string& Descente, bool Leve);
void EcrireCheminsHPGL(platform::TStringList& Lignes, const TListSegDroite& Chemins, int32_t Pas, bool Arrondir);

// The border segments, copied and chained where they connect; the layout's
// own borders are left as they are.
void CheminsBordure(const TTypon& Typon, TListSegDroite& Chemins);

struct TDemandeDetourage {
    bool HPGL = false;
    std::array<bool, 3> Creer{true, true, true}; // files 1 to 3
    std::array<std::string, 3> Noms;             // their paths
    bool Bordures = false;
    TOptionDetourage Option;
    int32_t VitesseOutil1 = 0; // the feed of tool 1, which the ISO files select
    TPoint Origine;            // the board's origin, as the drill files take it
    int64_t TravailMax = TravailDetourageMax; // the bound on the paths' work
};

// A document point in the files' frame: from Origine, y upward.
TPoint PointDetourage(TPoint P, TPoint Origine);

// Files 1 to 3 computed into Fichiers (every file gets the start, the border
// and the end lines; a face is computed when its file is asked for; the
// copper faces' paths run a tool radius off the copper), the
// journal told as the work goes. An ISO generation with tool 1 at speed 0,
// one stopped by Esc and one whose paths pass the bound on their work
// write nothing and give the warning text.
std::string GenererDetourage(const TTypon& Typon, const TDemandeDetourage& D,
                             std::array<platform::TStringList, 3>& Fichiers);
// GenererDetourage, then the asked files saved as one set (all of them or
// none) and announced in the journal, which is shown. The warning text of
// the failure, empty on success.
std::string CreerFichiersDetourage(const TTypon& Typon, const TDemandeDetourage& D);
