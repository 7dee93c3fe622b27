// The frame's shortcuts from the program's other windows: Ctrl+Q typed in
// the journal (the keyboard there) runs the frame's quit, with its question
// for a modified schematic; the journal keeps the keys its text claims
// (copying its selection), and a modal box keeps every key.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QTextEdit>

#include <string>
#include <vector>

#include "EssaiDR.h"
#include "Support.h"
#include "primitives/widgets/dialjournal.h"
#include "schematic/editor/Child1.h"
#include "support/EssaiModifie.h"

using namespace essai;
using namespace essai_dr;

namespace {

std::string CopieSchema(Monde& monde)
{
    const auto p = monde.env.racine / "schemas" / "schema.dr5";
    std::filesystem::create_directories(p.parent_path());
    std::filesystem::copy_file(essai_dr::Donnees("plusieurs_folios.dr5"), p,
                               std::filesystem::copy_options::overwrite_existing);
    return p.string();
}

// The journal shown with the keyboard in its text.
void ClavierAuJournal(TJournal& journal)
{
    journal.Texte("Aucune erreur");
    journal.show();
    QApplication::setActiveWindow(&journal);
    journal.RE->setFocus();
    TraiterEvenements();
    ASSERT_EQ(QApplication::focusWidget(), journal.RE);
}

} // namespace

TEST(RaccourcisFenetres, CtrlQDepuisLeJournalQuitteLeProgramme)
{
    Monde monde;
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    mdi.OuvrirDocument("", CopieSchema(monde), mcOuvrir, true, true);
    ASSERT_TRUE(CliquerCommande(mdi, "SB1102"));
    CliquerAire(mdi, {250, 200});
    ASSERT_TRUE(mdi.DocumentActif()->Modifie());
    TJournal journal(&mdi);
    ClavierAuJournal(journal);

    monde.boite.messages.clear();
    monde.boite.reponses = {platform::ReponseMessage::Annuler};
    EXPECT_FALSE(QuitterCtrlQ(mdi));
    ASSERT_EQ(monde.boite.messages.size(), 1u);
    EXPECT_NE(monde.boite.messages[0].texte.find("modifié, mais pas sauvé"), std::string::npos);

    // The keys the journal's text claims stay its own: Ctrl+C copies its selection.
    ClavierAuJournal(journal);
    journal.RE->selectAll();
    QApplication::clipboard()->clear();
    monde.boite.messages.clear();
    ToucheCadre(mdi, Qt::Key_C, Qt::ControlModifier);
    EXPECT_NE(QApplication::clipboard()->text().indexOf(QStringLiteral("Aucune erreur")), -1);
    EXPECT_EQ(monde.boite.Textes(), std::vector<std::string>{});

    // A modal box takes every key: Ctrl+Q typed there asks nothing of the frame.
    {
        QDialog boite(&mdi);
        auto* champ = new QLineEdit(&boite);
        boite.setModal(true);
        boite.show();
        QApplication::setActiveWindow(&boite);
        champ->setFocus();
        TraiterEvenements();
        ASSERT_EQ(QApplication::focusWidget(), champ);
        EXPECT_FALSE(QuitterCtrlQ(mdi));
        EXPECT_EQ(monde.boite.Textes(), std::vector<std::string>{});
    }

    ClavierAuJournal(journal);
    monde.boite.reponses = {platform::ReponseMessage::Non};
    EXPECT_TRUE(QuitterCtrlQ(mdi));
}
