/*
 * Gives a picture the set of layout faces it sits on, carrying Face through copy, record line,
 * description and visibility on top of what TCustomLogo does.
 */
#include "layout/model/LogoPV.h"

#include "foundation/SectionTexte.h"
#include "layout/model/LigneChamps.h"
#include "primitives/Champs.h"
#include "primitives/OperationsModele.h"

TLogoPV::TLogoPV(std::string_view Ligne) : TCustomLogo(Ligne)
{
    // Loading the picture may have split other lines meanwhile.
    SeparerData(Ligne);
    Face = ChampOctet(7);
}

void TLogoPV::Assign(const TAncetre& Source)
{
    const TLogoPV& s = SourceDeClasse<TLogoPV>(Source);
    TCustomLogo::Assign(s);
    Face = s.Face;
}

TLogoPV* TLogoPV::Dupliquer() const
{
    return DupliquerParAssign(*this);
}

std::string TLogoPV::TexteInfo() const { return TCustomLogo::TexteInfo() + ", " + "face=" + TexteSetFace(Face); }

void TLogoPV::EcrireChamps(TEcritureDocument& e) const
{
    TCustomLogo::EcrireChamps(e);
    // The face set must land in field 7, where the constructor reads it; the closing 0 is not read
    // back.
    e.Entiers({Face, 0});
}

bool TLogoPV::EstVisible(const TCV& CV) const { return VisibleSurCouches(Face, CV); }
