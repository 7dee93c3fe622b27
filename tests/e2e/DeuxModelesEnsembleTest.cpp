// The schematic program shows symbols with their footprints: one source file
// must be able to use the layout model and the schematic model together.
#include "layout/model/Composant.h"
#include "layout/model/Declarations.h"
#include "layout/model/Typon.h"
#include "schematic/model/Folio.h"
#include "schematic/model/Schema.h"
#include "schematic/model/Symbole.h"

#include <gtest/gtest.h>

TEST(DeuxModeles, SeCompilentEnsembleEtPartagentLeursNoms)
{
    TComposant composant;
    TSymbole symbole;
    EXPECT_EQ(composant.Divers.Special, sNone);
    EXPECT_EQ(symbole.Divers.Special, sNone);
    EXPECT_EQ(symbole.Divers.Designator, "Abr.");
    TDimFolioType format = ftA3;
    TDimFeuilleTipe feuille = format;
    EXPECT_EQ(feuille, ftA3);
}
