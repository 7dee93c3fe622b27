/*
 * Gives windows small shared services: saving and restoring their place, marking grids and status
 * panels, and choosing a folder. The ohm sign functions work as a set: SetTexteVarnosti and
 * TexteVarnosti convert between stored and shown text according to the edit's current font, and
 * the event filter installed by SuivrePoliceVarnosti converts the shown text again when that font
 * changes.
 */
#include "primitives/widgets/AidesFenetres.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QWidget>

#include "platform/BoiteMessage.h"
#include "platform/Conversions.h"
#include "platform/Polices.h"
#include "platform/qt/PlaceEcran.h"

void SavePositionForm(const QWidget* fenetre, platform::TMemIniFile& ini, const std::string& section)
{
    // For a top-level window, x and y include the frame while width and height leave it out;
    // ReadPositionForm relies on this when it adds the frame margins.
    ini.WriteInteger(section, "Left", fenetre->x());
    ini.WriteInteger(section, "Top", fenetre->y());
    ini.WriteInteger(section, "Width", fenetre->width());
    ini.WriteInteger(section, "Height", fenetre->height());
}

bool ReadPositionForm(QWidget* fenetre, const platform::TMemIniFile& ini, const std::string& section)
{
    if (!ini.SectionExists(section))
        return false;
    const QPoint coin =
        platform::PositionBornee(ini.ReadInteger(section, "Left", 555), ini.ReadInteger(section, "Top", 170));
    // The size is set before the screen test, which measures the window's actual size plus its
    // frame.
    fenetre->resize(ini.ReadInteger(section, "Width", 178), ini.ReadInteger(section, "Height", 100));
    // A child widget's position is relative to its parent, so the screen checks do not apply to
    // it.
    if (!fenetre->isWindow()) {
        fenetre->move(coin);
        return true;
    }
    // The place stored is the frame's, as the window was saved framed.
    const bool surLesEcrans =
        platform::SurLesEcrans(QRect(coin, fenetre->size().grownBy(platform::MargesCadre(fenetre))));
    // Stored on a larger screen, or on one since removed: shown on today's.
    platform::PlacerDansEcran(fenetre, coin);
    // Tested before the window was placed, so a place that had to be corrected still reports
    // false.
    return surLesEcrans;
}

Qt::CursorShape CurseurCelluleGrille(int colonne, int ligne)
{
    return colonne == 0 && ligne >= 1 ? Qt::PointingHandCursor : Qt::ArrowCursor;
}

void SetCursorStringGrid(QTableView* grille, int x, int y)
{
    const QPoint p(x, y);
    // Left at -1 when the mouse is over no cell, which gives the arrow.
    int colonne = -1, ligne = -1;
    const QHeaderView* titres = grille->horizontalHeader();
    if (titres->isVisible() && titres->geometry().contains(p)) {
        ligne = 0;
        colonne = titres->logicalIndexAt(p.x() - titres->x());
    } else if (grille->viewport()->geometry().contains(p)) {
        const QModelIndex index = grille->indexAt(grille->viewport()->mapFrom(grille, p));
        if (index.isValid()) {
            // Model rows start at 0 below the title row, so model row 0 becomes 1 and its first
            // column gets the hand.
            ligne = index.row() + 1;
            colonne = index.column();
        }
    }
    grille->viewport()->setCursor(CurseurCelluleGrille(colonne, ligne));
}

void SetPanelAlerte(QWidget* panneau, int niveau)
{
    if (niveau < 1 || niveau > 3)
        return;
    QPalette palette = panneau->palette();
    const QColor faceBouton = QApplication::palette().color(QPalette::Button);
    // Each accepted level sets both colours and the bold, so going from 3 back to 1 leaves nothing
    // of the alert behind.
    palette.setColor(QPalette::Window, niveau == 3 ? QColor(233, 89, 73) : faceBouton);
    palette.setColor(QPalette::WindowText, niveau == 2 ? QColor(Qt::red) : QColor(Qt::black));
    panneau->setPalette(palette);
    // A plain child widget does not paint its Window colour unless this is on.
    panneau->setAutoFillBackground(true);
    QFont police = panneau->font();
    police.setBold(niveau != 1);
    panneau->setFont(police);
}

bool IsPoliceCAOVarnosti(const QLineEdit* edit)
{
    const int tag = edit->property("Tag").toInt();
    // A missing "Tag" property reads as 0, so an untagged edit is refused here.
    if (tag < 1 || tag > 4) {
        platform::MessageAvertissement("Le symbole ohm ne peut s'utiliser dans ce champ.");
        return false;
    }
    if (platform::EgalSansCasse(edit->font().family().toStdString(), "Varnosti CAO"))
        return true;
    return platform::QuestionOuiNon("Pour avoir le symbole ohm, il faut utiliser la police Varnosti CAO.\n\n"
                                    "Voulez vous utiliser cette police pour ce champ ?");
}

namespace {

bool EnPoliceVarnosti(const QLineEdit* edit)
{
    return platform::EstPoliceVarnosti(edit->font().family().toStdString());
}

// Remembers whether its edit was in the suite's font, so that a change of
// font shows the same stored text the new way.
class TSuiviPoliceVarnosti : public QObject {
public:
    explicit TSuiviPoliceVarnosti(QLineEdit* edit) : QObject(edit), m_edit(edit), m_varnosti(EnPoliceVarnosti(edit)) {}

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == m_edit && e->type() == QEvent::FontChange && EnPoliceVarnosti(m_edit) != m_varnosti) {
            // The event comes after the font has changed, but the text still has the form of the
            // old one. On leaving the suite's font, "10 Ω" is first turned back into the stored
            // "10 £" and then shown as it is.
            const std::string avant = m_edit->text().toStdString();
            // The suite's name is passed rather than the edit's font, which is already the new
            // one.
            const std::string stocke = m_varnosti ? platform::TexteStocke(PoliceSuite, avant) : avant;
            m_varnosti = !m_varnosti;
            const std::string apres = m_varnosti ? platform::TexteAffiche(PoliceSuite, stocke) : stocke;
            if (apres != avant) {
                // setText moves the cursor to the end, so its place is put back.
                const int curseur = m_edit->cursorPosition();
                m_edit->setText(QString::fromStdString(apres));
                m_edit->setCursorPosition(curseur);
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    static constexpr const char* PoliceSuite = "varnosti cao";
    QLineEdit* m_edit;
    bool m_varnosti;
};

} // namespace

void SuivrePoliceVarnosti(QLineEdit* edit)
{
    edit->installEventFilter(new TSuiviPoliceVarnosti(edit));
}

void SetTexteVarnosti(QLineEdit* edit, const std::string& texte)
{
    edit->setText(QString::fromStdString(platform::TexteAffiche(edit->font().family().toStdString(), texte)));
}

std::string TexteVarnosti(const QLineEdit* edit)
{
    return platform::TexteStocke(edit->font().family().toStdString(), edit->text().toStdString());
}

void AjouterSigneOhm(QLineEdit* edit)
{
    edit->setText(edit->text() + QChar(0x03A9));
    edit->setCursorPosition(static_cast<int>(edit->text().size()));
}

void RemplirCBoxAlign(QComboBox* combo)
{
    combo->addItems({QStringLiteral("droit"), QStringLiteral("centré"), QStringLiteral("gauche")});
}

std::string SelectionnerDir(const std::string& chemin)
{
    // Both kinds of slash count: "a/b/c" starts at "a/b/", and a path without a slash gives an
    // empty start.
    const auto sep = chemin.find_last_of("/\\");
    const QString depart = QString::fromStdString(sep == std::string::npos ? std::string() : chemin.substr(0, sep + 1));
    QFileDialog dialogue(QApplication::activeWindow(), QString(), depart);
    dialogue.setFileMode(QFileDialog::Directory);
    dialogue.setOption(QFileDialog::ShowDirsOnly, true);
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return chemin;
    std::string choisi = dialogue.selectedFiles().front().toStdString();
    if (choisi.empty())
        return chemin;
    // The root folder already ends in a slash and must not get a second one.
    if (choisi.back() != '/')
        choisi += '/';
    return choisi;
}
