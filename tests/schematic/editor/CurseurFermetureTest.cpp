// A schematic window that closes leaves the application's cursor alone: the
// hourglass of an operation still running stays, and nothing is taken off
// when no cursor was set.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "EssaiDR.h"
#include "Support.h"
#include "schematic/editor/Child1.h"
#include "support/EssaiModifie.h"

using namespace essai;
using namespace essai_dr;

TEST(CurseurFermeture, UneFenetreFermeeLaisseLeSablierDesAutres)
{
    Monde monde;
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    const auto chemin = monde.env.racine / "schema.dr5";
    std::filesystem::copy_file(essai_dr::Donnees("plusieurs_folios.dr5"), chemin);
    for (int i = 0; i < 2; ++i)
        mdi.OuvrirDocument("", chemin.string(), mcOuvrir, true, true);
    ASSERT_FALSE(mdi.Documents().empty());

    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    mdi.Documents().front()->FermerSansQuestion();
    TraiterEvenements();
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    for (TFenetreDocument* d : mdi.Documents())
        d->FermerSansQuestion();
    TraiterEvenements();
    EXPECT_TRUE(mdi.Documents().empty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
