/*
 * Exercises the window helpers on real Qt widgets: window bounds kept in an ini file, the grid
 * cursor, the alert panel, the ohm symbol's font check, the alignment list and the folder chooser.
 * Files go to an EnvironnementTemporaire made by the test, and message boxes to a
 * BoiteEnregistree, which records their text and supplies queued answers. The folder chooser is
 * modal, so its answers are queued on a timer before the call that opens it.
 */
#include "primitives/widgets/AidesFenetres.h"
#include "support/BoiteEnregistree.h"
#include "support/EnvironnementTemporaire.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using platform::ReponseMessage;

namespace {

// Pictures for a look by hand go to $SUITE_CAPTURES or a temporary folder,
// never beside the programs.
std::string DossierCaptures()
{
    // getenv gives null when the variable is unset; the temporary folder is then used.
    const char* d = std::getenv("SUITE_CAPTURES");
    const std::filesystem::path p =
        d ? std::filesystem::path(d) : std::filesystem::temp_directory_path() / "suite_captures";
    // QImage::save does not create folders, so this one must exist first. A folder already there
    // is no error.
    std::filesystem::create_directories(p);
    return p.string();
}

} // namespace

TEST(AidesFenetres, PositionDeFenetreDansLeFichierIni)
{
    essai::EnvironnementTemporaire env;
    const std::string fichier = (env.racine / "plavirex_option.ini").string();
    QWidget fenetre;
    fenetre.setGeometry(40, 60, 300, 200);
    {
        platform::TIniFile ini(fichier);
        SavePositionForm(&fenetre, ini, "Palette");
    }
    platform::TMemIniFile relu(fichier);
    // The default of -1 would show up here if the key had not been written.
    EXPECT_EQ(relu.ReadInteger("Palette", "Left", -1), fenetre.x());
    EXPECT_EQ(relu.ReadInteger("Palette", "Width", -1), 300);
    // Starts from bounds unlike the stored ones, so that a read which did nothing would be
    // noticed.
    QWidget autre;
    autre.setGeometry(1, 2, 3, 4);
    ReadPositionForm(&autre, relu, "Palette");
    EXPECT_EQ(autre.pos(), fenetre.pos());
    EXPECT_EQ(autre.size(), QSize(300, 200));

    // Only "Left": the other three take their defaults.
    essai::EcrireTout(fichier, "[Coord]\r\nLeft=12\r\n");
    platform::TMemIniFile partiel(fichier);
    ReadPositionForm(&autre, partiel, "Coord");
    EXPECT_EQ(autre.x(), 12);
    EXPECT_EQ(autre.y(), 170);
    EXPECT_EQ(autre.size(), QSize(178, 100));
    // No section: the window keeps its bounds.
    ReadPositionForm(&autre, partiel, "Absente");
    EXPECT_EQ(autre.x(), 12);
    EXPECT_EQ(autre.size(), QSize(178, 100));
}

// A palette stored on a larger screen, or on one since removed, opens inside
// today's work area; one stored on the screen comes back exactly, and is
// written back unchanged.
TEST(AidesFenetres, PositionLueHorsDeLEcranRevientDansLaZoneDeTravail)
{
    const QScreen* ecran = QGuiApplication::primaryScreen();
    // The work area below comes from this screen, so the test cannot go on without one.
    ASSERT_NE(ecran, nullptr);
    const QRect zone = ecran->availableGeometry();
    essai::EnvironnementTemporaire env;
    const std::string fichier = (env.racine / "plavirex_option.ini").string();
    struct Cas {
        const char* nom;
        int left, top, width, height;
        QRect attendue;
    };
    // QRect::right() and bottom() name the last pixel inside, so d and b are one past it. On an
    // area from 0 to 1919, d is 1920, and a window 178 wide fits last at 1742.
    const int d = zone.right() + 1, b = zone.bottom() + 1;
    // A window off an edge is pushed back just far enough to fit, keeping its size; one larger
    // than the area is cut to it and put at its corner. In "huge", left plus width exceeds an int,
    // yet the window must still land at the right edge, and the lowest top value at the upper
    // edge. That value is written as a subtraction because 2147483648 is not an int literal.
    const Cas cas[] = {
        {"far right and bottom", d + 576, b + 300, 178, 100, QRect(d - 178, b - 100, 178, 100)},
        {"partly off the right", d - 50, zone.top() + 40, 178, 100, QRect(d - 178, zone.top() + 40, 178, 100)},
        {"negative", -900, -700, 178, 100, QRect(zone.topLeft(), QSize(178, 100))},
        {"huge", 2147483647, -2147483647 - 1, 178, 100, QRect(d - 178, zone.top(), 178, 100)},
        {"larger than the screen", zone.left() + 10, zone.top() + 10, zone.width() + 300, zone.height() + 300,
         zone},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        essai::EcrireTout(fichier, "[ToolC]\r\nLeft=" + std::to_string(c.left) + "\r\nTop=" + std::to_string(c.top)
                                       + "\r\nWidth=" + std::to_string(c.width) + "\r\nHeight="
                                       + std::to_string(c.height) + "\r\n");
        QWidget palette(nullptr, Qt::Tool);
        ReadPositionForm(&palette, platform::TMemIniFile(fichier), "ToolC");
        EXPECT_EQ(QRect(palette.pos(), palette.size()), c.attendue);
    }

    // On the screen: kept as stored, and the file written back is the same
    // (as the options file writes it, a blank line after each section).
    const std::string stocke = "[ToolC]\r\nLeft=" + std::to_string(zone.left() + 333) + "\r\nTop="
        + std::to_string(zone.top() + 111) + "\r\nWidth=201\r\nHeight=99\r\n\r\n";
    essai::EcrireTout(fichier, stocke);
    QWidget palette(nullptr, Qt::Tool);
    ReadPositionForm(&palette, platform::TMemIniFile(fichier), "ToolC");
    EXPECT_EQ(QRect(palette.pos(), palette.size()), QRect(zone.left() + 333, zone.top() + 111, 201, 99));
    platform::TMemIniFile ini(fichier);
    SavePositionForm(&palette, ini, "ToolC");
    // TMemIniFile holds its changes in memory. Without this call the comparison would only read
    // back the bytes written by EcrireTout.
    ini.UpdateFile();
    EXPECT_EQ(essai::LireTout(fichier), stocke);
}

TEST(AidesFenetres, CurseurDeGrille)
{
    // The arguments are column, then row. The hand appears in the first column below row 0, the
    // title row.
    EXPECT_EQ(CurseurCelluleGrille(0, 0), Qt::ArrowCursor);
    EXPECT_EQ(CurseurCelluleGrille(0, 3), Qt::PointingHandCursor);
    EXPECT_EQ(CurseurCelluleGrille(2, 3), Qt::ArrowCursor);

    QTableWidget grille(5, 3);
    grille.resize(400, 300);
    grille.show();
    // visualRect answers in viewport coordinates, while SetCursorStringGrid is given points
    // relative to the whole table, headers included; hence the mapping.
    auto centre = [&](int ligne, int colonne) {
        QRect r = grille.visualRect(grille.model()->index(ligne, colonne));
        return grille.viewport()->mapTo(&grille, r.center());
    };
    const QHeaderView* titres = grille.horizontalHeader();
    // A point just inside the first header section, in the table's coordinates.
    const QPoint titre = titres->geometry().topLeft() + QPoint(titres->sectionViewportPosition(0) + 5, 3);
    struct Cas {
        QPoint p;
        Qt::CursorShape attendu;
    };
    // In a QTableWidget the titles are a header, not a row, so data row 0 already lies below them
    // and gets the hand, unlike row 0 in the plain call above.
    const Cas cas[] = {
        {titre, Qt::ArrowCursor},               // the title row
        {centre(2, 0), Qt::PointingHandCursor}, // first column, a data row
        {centre(2, 2), Qt::ArrowCursor},
        {centre(0, 0), Qt::PointingHandCursor},
    };
    for (const auto& c : cas) {
        SetCursorStringGrid(&grille, c.p.x(), c.p.y());
        // The cursor is set on the viewport, the child widget that the mouse is over, and not on
        // the table itself.
        EXPECT_EQ(grille.viewport()->cursor().shape(), c.attendu) << c.p.x() << "," << c.p.y();
    }
}

TEST(AidesFenetres, PanneauDAlerte)
{
    QLabel panneau("Règles de dessin : 3 erreurs");
    panneau.resize(260, 24);
    // Levels 1 and 2 use the application's button colour, which depends on the style, so it is
    // read rather than written as a number.
    const QColor face = QApplication::palette().color(QPalette::Button);
    struct Cas {
        int niveau;
        QColor fond, texte;
        bool gras;
    };
    const Cas cas[] = {
        {1, face, Qt::black, false},
        {2, face, Qt::red, true},
        {3, QColor(233, 89, 73), Qt::black, true},
    };
    for (const auto& c : cas) {
        SetPanelAlerte(&panneau, c.niveau);
        EXPECT_EQ(panneau.palette().color(QPalette::Window), c.fond);
        EXPECT_EQ(panneau.palette().color(QPalette::WindowText), c.texte);
        EXPECT_EQ(panneau.font().bold(), c.gras);
        // The palette alone does not prove that the background is painted, so the panel is
        // rendered and a pixel near its corner, away from the text, is compared.
        QImage image(panneau.size(), QImage::Format_RGB32);
        panneau.render(&image);
        EXPECT_EQ(QColor(image.pixel(2, 2)), c.fond) << c.niveau;
        if (c.niveau == 3)
            image.save(QString::fromStdString(DossierCaptures() + "/panneau-alerte-3.png"));
    }
    // Any other level leaves the panel as it was.
    SetPanelAlerte(&panneau, 7);
    // Level 3 was the last case of the loop, so its colour is the one that must remain.
    EXPECT_EQ(panneau.palette().color(QPalette::Window), QColor(233, 89, 73));
}

TEST(AidesFenetres, SymboleOhm)
{
    essai::BoiteEnregistree boite;
    QLineEdit edit;
    // Tag 0 refuses the symbol before the font counts: the field already has the right one and
    // still gets the message.
    edit.setProperty("Tag", 0);
    edit.setFont(QFont("Varnosti CAO"));
    EXPECT_FALSE(IsPoliceCAOVarnosti(&edit)) << "a field without the tag, whatever its font";
    ASSERT_EQ(boite.messages.size(), 1u);
    EXPECT_EQ(boite.messages[0].texte, "Le symbole ohm ne peut s'utiliser dans ce champ.");

    edit.setProperty("Tag", 3);
    // The font name is compared without regard to case, and a match asks nothing: the message
    // count stays at 1.
    edit.setFont(QFont("varnosti cao"));
    EXPECT_TRUE(IsPoliceCAOVarnosti(&edit));
    EXPECT_EQ(boite.messages.size(), 1u);

    edit.setFont(QFont("Arial"));
    // Answers for the next two questions, used in this order.
    boite.reponses = {ReponseMessage::Oui, ReponseMessage::Non};
    EXPECT_TRUE(IsPoliceCAOVarnosti(&edit));
    EXPECT_EQ(boite.messages.back().texte, "Pour avoir le symbole ohm, il faut utiliser la police Varnosti CAO.\n\n"
                                           "Voulez vous utiliser cette police pour ce champ ?");
    EXPECT_EQ(boite.messages.back().boutons, platform::BoutonsMessage::OuiNon);
    // The earlier yes left the field's font at Arial, so the question comes again and takes the
    // no. Changing the font is left to the caller.
    EXPECT_FALSE(IsPoliceCAOVarnosti(&edit));
}

TEST(AidesFenetres, AlignementsDuCombo)
{
    QComboBox combo;
    // An entry already present shows that the alignments are appended and the list is not cleared:
    // 1 + 3 = 4, with the new ones starting at index 1.
    combo.addItem("avant");
    RemplirCBoxAlign(&combo);
    ASSERT_EQ(combo.count(), 4);
    EXPECT_EQ(combo.itemText(1), "droit");
    EXPECT_EQ(combo.itemText(2), QString::fromUtf8("centré"));
    EXPECT_EQ(combo.itemText(3), "gauche");
}

TEST(AidesFenetres, ChoixDeDossier)
{
    essai::EnvironnementTemporaire env;
    const auto depart = env.racine / "cartes";
    const auto cible = env.racine / "sauvegarde";
    std::filesystem::create_directories(depart);
    std::filesystem::create_directories(cible);
    // The file itself is not created; only its folder has to exist.
    const std::string chemin = (depart / "alim.pv5").string();

    // The chooser opens at the folder of the path; choosing a folder gives it with "/".
    QString dossierOuvert;
    // Queued before SelectionnerDir blocks: the timer fires inside the dialog's own event loop,
    // when the chooser is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // ASSERT_NE leaves only the lambda, not the test, and needs it to return void.
        ASSERT_NE(d, nullptr);
        // Read before setDirectory below changes it.
        dossierOuvert = d->directory().absolutePath();
        d->setDirectory(QString::fromStdString(env.racine.string()));
        d->selectFile(QString::fromStdString(cible.string()));
        // accept is protected in QFileDialog, so it is reached by name through the meta-object;
        // the direct connection runs it at once.
        QMetaObject::invokeMethod(d, "accept", Qt::DirectConnection);
    });
    EXPECT_EQ(SelectionnerDir(chemin), cible.string() + "/");
    EXPECT_EQ(dossierOuvert.toStdString(), depart.string());

    // Cancelled: the path comes back unchanged.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_EQ(SelectionnerDir(chemin), chemin);
}
