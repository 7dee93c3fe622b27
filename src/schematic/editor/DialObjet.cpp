/*
 * Gives the object dialogs their button row and a ready way to edit a font. The font editor works
 * on the dialog's own Police and writes back to the caller only after OK, so a cancelled choice
 * leaves the caller's font as it was.
 */
#include "schematic/editor/DialObjet.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

#include "primitives/widgets/Aide.h"
#include "primitives/widgets/Dial_police.h"

QPushButton* AjouterBoutonsDialogue(QDialog* d, QBoxLayout* l, const char* aide, std::function<void()> ok)
{
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, d);
    boutons->setObjectName(QStringLiteral("Boutons"));
    boutons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("BitBtn1"));
    boutons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("BitBtn2"));
    QPushButton* a = boutons->addButton(QStringLiteral("Aide"), QDialogButtonBox::HelpRole);
    a->setObjectName(QStringLiteral("BitBtn3"));
    l->addWidget(boutons);
    // OK is not tied to QDialog::accept: the dialog closes only if `ok` closes it, so input that
    // fails its checks can keep it open.
    QObject::connect(boutons, &QDialogButtonBox::accepted, d, [ok = std::move(ok)] { ok(); });
    QObject::connect(boutons, &QDialogButtonBox::rejected, d, &QDialog::reject);
    // Copied because the lambda runs long after this call, when the caller's pointer may be gone;
    // `aide` must not be null.
    const std::string sujet = aide;
    QObject::connect(a, &QPushButton::clicked, d, [sujet] { OuvrirAide(sujet); });
    return boutons->button(QDialogButtonBox::Ok);
}

std::function<bool(QWidget*, TPolice&, bool, bool, const std::string&)> EditerPoliceObjet =
    [](QWidget* parent, TPolice& police, bool orientation, bool couleur, const std::string& texte) {
        TDlgPolice dlg(parent);
        dlg.Police = police;
        dlg.ShowOrientation = orientation;
        dlg.ShowCouleur = couleur;
        dlg.Texte = texte;
        if (dlg.exec() != QDialog::Accepted)
            return false;
        police = dlg.Police;
        return true;
    };

bool AvecCartouche = false;
