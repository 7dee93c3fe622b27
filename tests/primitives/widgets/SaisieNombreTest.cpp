/*
 * Drives a numeric entry field with simulated keys and clicks and through its setters, then checks
 * the edit's text, the values read back, the messages and the layout. Most tests go through Champ,
 * whose field accepts 0 to 10 unless a test sets other bounds. Taper sends keys, which the field
 * filters, while setText on the edit bypasses that filter and so puts invalid text before the
 * validation. Messages land in a BoiteEnregistree, created before the call that reports.
 * Auto-repeat is tested by calling Tick by hand instead of waiting, and the timer is also tested
 * alone at the end.
 */
#include "primitives/widgets/RxTimer.h"
#include "primitives/widgets/SaisieNombre.h"
#include "support/BoiteEnregistree.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A field as the dialogs set it up, shown so that it takes keys and clicks.
struct Champ {
    explicit Champ(TModeSN mode = mLongint)
    {
        sn.SetMode(mode);
        // This caption is the name quoted by the validation messages.
        sn.SetTexte1("Largeur");
        sn.show();
        sn.E->setFocus();
    }
    void Taper(const char* texte)
    {
        // Emptied first, so that the keys make up the whole text and a second call does not append
        // to the first.
        sn.E->clear();
        QTest::keyClicks(sn.E, QString::fromUtf8(texte));
    }
    TSaisieNombre sn;
};

std::string Texte(const TSaisieNombre& sn)
{
    return sn.E->text().toStdString();
}

} // namespace

TEST(SaisieNombre, LeClavierNePrendQueLesCaracteresDuMode)
{
    struct Cas {
        TModeSN mode;
        bool negatif;
        const char* tape;
        const char* garde;
    };
    // Refused keys are dropped one by one and the rest stays: "-2.5e3" without a sign allowed
    // loses '-' and 'e' and leaves "2.53". Real mode lets a comma through, integer mode neither
    // comma nor point.
    const Cas cas[] = {
        {mLongint, false, "12a-3.5,x", "1235"},
        {mLongint, true, "-12", "-12"},
        {mReal, false, "2,5", "2,5"},
        {mReal, false, "-2.5e3", "2.53"},
        {mReal, true, "-0.25", "-0.25"},
    };
    for (const Cas& c : cas) {
        Champ ch(c.mode);
        ch.sn.SetNegatif(c.negatif);
        ch.Taper(c.tape);
        EXPECT_EQ(Texte(ch.sn), c.garde) << c.tape;
    }
    // Pasted text is not filtered: the check comes at validation.
    Champ ch;
    ch.sn.E->setText("abc");
    EXPECT_EQ(Texte(ch.sn), "abc");
    EXPECT_EQ(ch.sn.RaisonInvalide(), "n'est pas valide.");
}

TEST(SaisieNombre, MessagesDeValidation)
{
    struct Cas {
        TModeSN mode;
        const char* texte;
        const char* raison;
    };
    // The texts show which reason wins: "-1" is also below 0 but is reported as negative, not as
    // out of range, and "2.5" lies within 0 to 10 but is refused as a real. An empty text has its
    // own reason.
    const Cas cas[] = {
        {mLongint, "12", "n'est pas valide: Nombre hors limite.\r( De 0 à 10 )"},
        {mLongint, "2.5", "n'est pas valide: Nombre réel interdit."},
        {mLongint, "-1", "n'est pas valide: Nombre négatif interdit."},
        {mLongint, "", "n'est pas définie."},
        {mReal, "2,5", "n'est pas valide."},
        {mReal, "10.5", "n'est pas valide: Nombre hors limite.\r( De 0 à 10 )"},
    };
    for (const Cas& c : cas) {
        // A new recorder for each case, so that the count of one message below concerns this case
        // alone.
        essai::BoiteEnregistree boite;
        Champ ch(c.mode);
        ch.sn.E->setText(QString::fromUtf8(c.texte));
        // With false the check is silent; with true the same refusal also shows one message.
        EXPECT_FALSE(ch.sn.ValeurValide(false)) << c.texte;
        EXPECT_TRUE(boite.messages.empty());
        EXPECT_FALSE(ch.sn.ValeurValide(true));
        ASSERT_EQ(boite.messages.size(), 1u);
        EXPECT_EQ(boite.messages[0].texte, std::string("La valeur \"Largeur\"\r") + c.raison) << c.texte;
        EXPECT_EQ(boite.messages[0].icone, platform::IconeMessage::Avertissement);
        EXPECT_EQ(boite.messages[0].boutons, platform::BoutonsMessage::Ok);
    }
}

TEST(SaisieNombre, UneVirguleTapeeEstRefuseeALaValidation)
{
    essai::BoiteEnregistree boite;
    Champ ch(mReal);
    ch.Taper("2,5");
    EXPECT_EQ(Texte(ch.sn), "2,5");
    EXPECT_FALSE(ch.sn.ValeurValide(true));
    ASSERT_EQ(boite.messages.size(), 1u);
    EXPECT_EQ(boite.messages[0].texte, "La valeur \"Largeur\"\rn'est pas valide.");
    // Reading an invalid text does not fail: it gives a value within the bounds.
    EXPECT_DOUBLE_EQ(ch.sn.GetValeurR(), 0.0); // the minimum
    ch.Taper("2.5");
    EXPECT_TRUE(ch.sn.ValeurValide(true));
    EXPECT_DOUBLE_EQ(ch.sn.GetValeurR(), 2.5);
}

TEST(SaisieNombre, ValeursEtBornes)
{
    Champ ch;
    // The bounds are real numbers even in integer mode, and the tooltip writes 1e6 out in full.
    ch.sn.SetMin(-2.5);
    ch.sn.SetMax(1e6);
    ch.sn.SetNegatif(true);
    EXPECT_EQ(ch.sn.E->toolTip().toStdString(), "De -2.5 à 1000000");
    ch.sn.SetValeurI(42);
    EXPECT_EQ(ch.sn.GetValeurI(), 42);
    ch.sn.SetValeurI(-3); // below the minimum: ignored
    EXPECT_EQ(Texte(ch.sn), "42");
    // Valid but not an integer text: the rounded minimum (ties to even).
    ch.sn.E->setText("1e3");
    EXPECT_TRUE(ch.sn.ValeurValide(false));
    // -2.5 is halfway between -3 and -2, and the even one is -2; rounding away from zero would
    // give -3.
    EXPECT_EQ(ch.sn.GetValeurI(), -2);

    Champ r(mReal);
    r.sn.SetValeurR(2.5);
    EXPECT_EQ(Texte(r.sn), "2.5");
    r.sn.SetValeurR(100); // above the maximum
    EXPECT_EQ(Texte(r.sn), "2.5");
    // Keeping zeros pads to the number of decimals, two by default: 3 is written "3.00".
    r.sn.SetGarderZero(true);
    r.sn.SetValeurR(3);
    EXPECT_EQ(Texte(r.sn), "3.00");
    r.sn.SetNbDecimale(3);
    r.sn.SetGarderZero(false);
    // To three decimals 0.0004 is 0.000, and without the kept zeros only "0" remains.
    r.sn.SetValeurR(0.0004);
    EXPECT_EQ(Texte(r.sn), "0");
}

TEST(SaisieNombre, BoutonsDePas)
{
    // Integer mode, 0..10, step 1.
    Champ ch;
    ch.sn.SetValeurI(9);
    QTest::mouseClick(ch.sn.B2, Qt::LeftButton);
    EXPECT_EQ(ch.sn.GetValeurI(), 10);
    QTest::mouseClick(ch.sn.B2, Qt::LeftButton); // would pass the maximum
    EXPECT_EQ(ch.sn.GetValeurI(), 10);
    QTest::mouseClick(ch.sn.B1, Qt::LeftButton);
    EXPECT_EQ(ch.sn.GetValeurI(), 9);

    // A step of 0.5 rounds to 0 in integer mode.
    ch.sn.SetInc(0.5);
    QTest::mouseClick(ch.sn.B2, Qt::LeftButton);
    // It is the step that is rounded, not the sum: 9 + 0.5 rounded to even would have given 10.
    EXPECT_EQ(ch.sn.GetValeurI(), 9);

    // An invalid entry jumps to the bound.
    ch.sn.E->setText("zz");
    // The up button goes to the maximum and the down button to the minimum; an empty text counts
    // as invalid here too.
    QTest::mouseClick(ch.sn.B2, Qt::LeftButton);
    EXPECT_EQ(Texte(ch.sn), "10");
    ch.sn.E->setText("");
    QTest::mouseClick(ch.sn.B1, Qt::LeftButton);
    EXPECT_EQ(Texte(ch.sn), "0");

    // Real mode: 9.5 + 1 would pass 10, so nothing happens.
    Champ r(mReal);
    r.sn.SetValeurR(9.5);
    // A valid value is not clamped to the bound: 10.5 is refused and 9.5 stays, whereas the
    // invalid text further down does jump to 10.
    QTest::mouseClick(r.sn.B2, Qt::LeftButton);
    EXPECT_EQ(Texte(r.sn), "9.5");
    QTest::mouseClick(r.sn.B1, Qt::LeftButton);
    EXPECT_EQ(Texte(r.sn), "8.5");
    r.sn.E->setText("x");
    QTest::mouseClick(r.sn.B2, Qt::LeftButton);
    EXPECT_EQ(Texte(r.sn), "10");
}

TEST(SaisieNombre, RepetitionAutomatiqueParLeMinuteur)
{
    Champ ch;
    ch.sn.SetMax(100);
    ch.sn.SetValeurI(5);
    EXPECT_FALSE(ch.sn.T->Arme());
    QTest::mousePress(ch.sn.B2, Qt::LeftButton);
    EXPECT_EQ(ch.sn.BoutonActif, 2);
    EXPECT_TRUE(ch.sn.T->Arme());
    EXPECT_EQ(ch.sn.T->Interval(), 100);
    // Ticks 1 to 6 wait; from the seventh on each tick steps once.
    for (int i = 0; i < 6; ++i)
        ch.sn.T->Tick();
    // The press itself has not stepped either: the value is still the starting 5.
    EXPECT_EQ(ch.sn.GetValeurI(), 5);
    ch.sn.T->Tick();
    ch.sn.T->Tick();
    // Ticks seven and eight step once each: 5 + 2 = 7.
    EXPECT_EQ(ch.sn.GetValeurI(), 7);
    // The release adds the click's own step and stops the timer.
    QTest::mouseRelease(ch.sn.B2, Qt::LeftButton);
    EXPECT_EQ(ch.sn.GetValeurI(), 8);
    EXPECT_FALSE(ch.sn.T->Arme());
    // The count of waiting ticks starts again at 0, so the next press waits as long as the first.
    EXPECT_EQ(ch.sn.CtrDelay, 0);
    ch.sn.T->Tick(); // a late tick of a disabled timer does nothing
    EXPECT_EQ(ch.sn.GetValeurI(), 8);

    QTest::mousePress(ch.sn.B1, Qt::LeftButton);
    for (int i = 0; i < 10; ++i)
        ch.sn.T->Tick();
    QTest::mouseRelease(ch.sn.B1, Qt::LeftButton);
    // Of the ten ticks six wait and four step, then the release steps once more: 8 - 4 - 1 = 3. A
    // count left over from the first press would have given more steps.
    EXPECT_EQ(ch.sn.GetValeurI(), 8 - 4 - 1);
}

TEST(SaisieNombre, ChampDesactive)
{
    Champ ch;
    ch.sn.SetValeurI(3);
    ch.sn.SetEnabled(false);
    EXPECT_FALSE(ch.sn.Enabled());
    ch.sn.E->setText("99");
    // 99 is past the maximum, but a disabled field is not checked, so it does not hold up a
    // validation.
    EXPECT_TRUE(ch.sn.ValeurValide(true));
    QTest::mouseClick(ch.sn.B2, Qt::LeftButton);
    EXPECT_EQ(Texte(ch.sn), "99");
    EXPECT_FALSE(ch.sn.B1->isEnabled());
    EXPECT_FALSE(ch.sn.E->isEnabled());

    // A disabled parent is not the field's own state.
    QWidget parent;
    auto* sn = new TSaisieNombre(&parent);
    parent.setEnabled(false);
    // QWidget::isEnabled would be false under a disabled parent; Enabled reports the field's own
    // setting, so 99 is still checked and refused below.
    EXPECT_TRUE(sn->Enabled());
    sn->E->setText("99");
    EXPECT_FALSE(sn->ValeurValide(false));
}

TEST(SaisieNombre, OnChangeATaperEtParCode)
{
    Champ ch;
    std::vector<QObject*> appels;
    ch.sn.OnChange = [&](QObject* s) { appels.push_back(s); };
    ch.sn.SetValeurI(4);
    QTest::keyClick(ch.sn.E, Qt::Key_7);
    // One call for the value set by code and one for the key; the handler receives the edit, not
    // the field.
    ASSERT_EQ(appels.size(), 2u);
    EXPECT_EQ(appels[0], ch.sn.E);
    ch.sn.OnChangeActif = false;
    // The value differs from the current text, so only OnChangeActif keeps the handler from being
    // called.
    ch.sn.SetValeurI(2);
    EXPECT_EQ(appels.size(), 2u);
}

TEST(SaisieNombre, Disposition)
{
    TSaisieNombre sn;
    sn.SetTexte1("Taille");
    sn.SetTexte2("mm");
    EXPECT_EQ(sn.T1->text().toStdString(), "Taille:");
    // The caption column is 108 wide, followed by two gaps of 5: the caption ends at 113 and the
    // edit starts at 118.
    EXPECT_EQ(sn.E->x(), 118);
    EXPECT_EQ(sn.E->width(), 46);
    EXPECT_EQ(sn.T2->x(), 118 + 46 + 5);
    EXPECT_EQ(sn.T1->x() + sn.T1->width(), 108 + 5);
    EXPECT_EQ(sn.width(), sn.T2->x() + sn.T2->width() + 5);
    // Step buttons a mouse can hit: 16 pixels tall, below the edit.
    EXPECT_GE(sn.B1->height(), 16);
    EXPECT_EQ(sn.B2->height(), sn.B1->height());
    EXPECT_EQ(sn.height(), 23 + sn.B1->height());
    EXPECT_EQ(sn.B1->x(), sn.E->x());
    // The two buttons overlap by 2 pixels.
    EXPECT_EQ(sn.B2->x(), sn.E->x() + sn.B1->width() - 2);
    EXPECT_EQ(sn.B1->y(), 23);

    sn.SetAfficherBt(false);
    EXPECT_EQ(sn.height(), 23);
    // The field is never shown in this test, so isVisible would be false in any case; isHidden
    // tells whether the button was hidden explicitly.
    EXPECT_TRUE(sn.B1->isHidden());
    sn.SetAfficherT1(false);
    sn.SetAfficherT2(false);
    // Without its caption the edit moves to the left end, and the field is then just as wide as
    // the edit's 46 pixels.
    EXPECT_EQ(sn.E->x(), 0);
    EXPECT_EQ(sn.width(), 46);
    sn.SetTexte2("");
    EXPECT_TRUE(sn.T2->isHidden());
}

// A caption longer than the text width asked for widens the column rather
// than being cut at the left ("rimer l'élément n°:"); the entries of one parent
// sharing a text width keep their edits in line; a larger font grows the edit.
TEST(SaisieNombre, LeLibelleLongNEstPasCoupeEtLesSaisiesRestentAlignees)
{
    QWidget parent;
    auto* court = new TSaisieNombre(&parent);
    court->SetTexte1("Largeur");
    auto* long_ = new TSaisieNombre(&parent);
    long_->SetTexte1("Supprimer l'élément n°");
    auto* autre = new TSaisieNombre(&parent);
    autre->SetSizeText(60);
    autre->SetTexte1("Nb");
    EXPECT_GE(long_->T1->x(), 0);
    EXPECT_LE(long_->T1->x() + long_->T1->width(), long_->E->x());
    EXPECT_GE(long_->T1->width(), long_->T1->sizeHint().width());
    // The short caption was set first, so its edit has to move when the longer one widens the
    // shared column.
    EXPECT_EQ(court->E->x(), long_->E->x()) << "same text width: in line";
    // 60 + 5 + 5, the same gaps as with the default width.
    EXPECT_EQ(autre->E->x(), 70) << "another text width keeps its own";

    QFont grand = parent.font();
    grand.setPointSizeF(grand.pointSizeF() + 3);
    // Qt passes the parent's font on to its children, and the entries must lay themselves out
    // again for it.
    parent.setFont(grand);
    EXPECT_GE(long_->T1->x(), 0);
    EXPECT_GE(long_->E->height(), QFontMetrics(grand).height() + 2);
    EXPECT_GE(long_->height(), long_->E->y() + long_->E->height() + long_->B1->height());
    EXPECT_EQ(long_->B1->y(), long_->E->y() + long_->E->height() + 1);
}

// The timer is armed only with a handler, a non-zero interval and the enabled state together; the
// test removes each in turn.
TEST(RxTimer, ReArmeSeulementQuandToutEstLa)
{
    TRxTimer t;
    int ticks = 0;
    EXPECT_FALSE(t.Arme()); // no handler yet
    t.SetOnTimer([&] { ++ticks; });
    EXPECT_TRUE(t.Arme());
    t.SetInterval(0);
    EXPECT_FALSE(t.Arme());
    t.SetInterval(20);
    t.SetEnabled(false);
    EXPECT_FALSE(t.Arme());
    // A tick called by hand obeys the enabled state too.
    t.Tick();
    EXPECT_EQ(ticks, 0);
    t.SetEnabled(true);
    t.Tick();
    EXPECT_EQ(ticks, 1);
    t.SetOnTimer(nullptr);
    EXPECT_FALSE(t.Arme());
}
