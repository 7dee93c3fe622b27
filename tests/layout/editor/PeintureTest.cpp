// The layout window's painting: the test board at fit, zoom 1 and zoom 8
// against reference images, and the drawing rules that a picture shows best.
//
// A deliberate change of the drawing is approved by running the tests with
// SUITE_APPROUVER_REFERENCES=1: the renders then replace the references (and
// the test board file is written again from CarteEssai.h).
#include <QDir>
#include <QImage>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "CarteEssai.h"
#include "Support.h"
#include "support/ComparaisonImages.h"
#include "layout/model/Pastille.h"
#include "layout/model/Segment.h"
#include "platform/Canvas.h"

namespace {

using essai::Approuver;

class Peinture : public essai::TestFenetre {
protected:
    void Comparer(const QImage& rendu, const std::string& nom)
    {
        essai::ComparerImage(rendu, essai::Donnees(nom), "layout_editor");
    }
};

// The board file is the board of CarteEssai.h as the window saves it.
TEST_F(Peinture, LaCarteDEssaiEstCelleDuCode)
{
    const std::string brut = (env.home / "brut.pv5").string();
    auto carte = carte::Construire();
    carte->NomFichier = brut;
    carte->EcrireFichier();
    TChild& w = Ouvrir(brut);
    ASSERT_TRUE(w.SauverFichier({}, false));
    if (Approuver())
        std::filesystem::copy_file(brut, essai::Donnees("carte_essai.pv5"),
                                   std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(essai::SansVersion(essai::Lire(brut)), essai::SansVersion(essai::Lire(essai::Donnees("carte_essai.pv5"))));
}

TEST_F(Peinture, CarteAuxTroisZoomsCommeLesReferences)
{
    TChild& w = Ouvrir(Copie("carte_essai.pv5"), 800, 600);
    w.Btn_VueEntier();
    Comparer(Rendu(), "carte_ajustee.png");

    ASSERT_TRUE(w.ChangerZoom(true, false, 1));
    w.SB->SetPositionH(0);
    w.SB->SetPositionV(0);
    Comparer(Rendu(), "carte_zoom1.png");

    ASSERT_TRUE(w.ChangerZoom(true, false, 8));
    w.CentrerSurPoint({5000, 2600});
    Comparer(Rendu(), "carte_zoom8.png");
}

} // namespace
