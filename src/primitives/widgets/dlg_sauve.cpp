/*
 * Walks the controls of a dialog and copies their states to or from one section of an ini file,
 * keyed by object names. Writing and reading share the same walk and the same order of type tests,
 * so a control is read back as the kind it was stored as. The visitor's answer steers the walk:
 * true means the control is dealt with and its children are left alone, false means look inside
 * it. Changes are gathered in memory and reach the disk in a single UpdateFile.
 */
#include "primitives/widgets/dlg_sauve.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QRadioButton>

#include <filesystem>
#include <functional>

#include "foundation/EchecCommande.h"
#include "foundation/OptionDossier.h"
#include "platform/Erreurs.h"
#include "platform/IniFile.h"
#include "primitives/widgets/MaColorDialog.h"
#include "primitives/widgets/SaisieNombre.h"

namespace {

std::string Nom(const QObject* o)
{
    return o->objectName().toStdString();
}

// The controls of the form in creation order. A recognised control is not
// looked into. Qt's own inner parts (named "qt_...") are never stored, but are
// walked through: the pages of a tab widget and the content of a scroll area
// sit under them.
void Parcourir(QObject* parent, const std::function<bool(QWidget*)>& visiter)
{
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        // Layouts and other objects that are not widgets are passed over. Controls placed by a
        // layout are children of the widget holding it, so they are still met.
        if (!w)
            continue;
        if (w->isWindow())
            continue; // a dialog owned by this one has its own section
        if (o->objectName().startsWith(QLatin1String("qt_"))) {
            Parcourir(w, visiter);
            continue;
        }
        if (!visiter(w))
            Parcourir(w, visiter);
    }
}

// Gives -1 when nothing is current, as QListWidget::currentRow does by itself.
int IndexListe(const QListView* liste)
{
    if (auto* lw = qobject_cast<const QListWidget*>(liste))
        return lw->currentRow();
    return liste->currentIndex().isValid() ? liste->currentIndex().row() : -1;
}

void SetIndexListe(QListView* liste, int i)
{
    if (auto* lw = qobject_cast<QListWidget*>(liste)) {
        lw->setCurrentRow(i);
        return;
    }
    if (!liste->model())
        return;
    // A row the model lacks, such as a stored -1, gives an invalid index with the usual Qt models,
    // and the view then has no current item.
    const QModelIndex index = liste->model()->index(i, 0, liste->rootIndex());
    liste->setCurrentIndex(index);
}

} // namespace

bool EcrireDlgControle(QWidget* form, const std::string& fichierIni)
{
    const std::string section = Nom(form);
    try {
        // The existing file is loaded first, so the sections of the other dialogs are still there
        // when it is written back.
        platform::TMemIniFile ini(fichierIni);
        Parcourir(form, [&](QWidget* w) {
            const std::string cle = Nom(w);
            if (auto* cb = qobject_cast<QCheckBox*>(w)) {
                if (!cle.empty()) ini.WriteBool(section, cle, cb->isChecked());
            } else if (auto* rb = qobject_cast<QRadioButton*>(w)) {
                if (!cle.empty()) ini.WriteBool(section, cle, rb->isChecked());
            } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
                if (!cle.empty()) ini.WriteInteger(section, cle, combo->currentIndex());
            } else if (auto* liste = qobject_cast<QListView*>(w)) {
                if (!cle.empty()) ini.WriteInteger(section, cle, IndexListe(liste));
            } else if (auto* sn = qobject_cast<TSaisieNombre*>(w)) {
                // True even without a name: false would send the walk into the number entry and
                // store its inner edit as a plain one.
                if (cle.empty()) return true;
                // The mode decides the type written, and LireDlgControle picks its reader by the
                // same test, so a dialog must set the mode before restoring.
                if (sn->Mode() == mLongint)
                    ini.WriteInteger(section, cle, sn->GetValeurI());
                else
                    ini.WriteFloat(section, cle, sn->GetValeurR());
            } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
                if (!cle.empty()) ini.WriteString(section, cle, edit->text().toStdString());
            } else if (auto* panel = qobject_cast<TColorPanel*>(w)) {
                if (!cle.empty()) ini.WriteInteger(section, cle, panel->Color());
            } else {
                // Group boxes, tab widgets and other containers end here and are looked into.
                return false;
            }
            return true;
        });
        ini.UpdateFile();
    } catch (const platform::EFileError&) {
        // Only a file error becomes false. Other exceptions pass through, which is why a
        // destructor goes through EcrireDlgControleEnFermant.
        return false;
    }
    return true;
}

bool ExisteDlgControle(QWidget* form, const std::string& fichierIni)
{
    std::error_code ec;
    // With an error code, exists does not throw on a path it cannot examine; such a path counts as
    // absent.
    if (!std::filesystem::exists(fichierIni, ec))
        return false;
    const platform::TMemIniFile ini(fichierIni);
    return ini.SectionExists(Nom(form));
}

void LireDlgControle(QWidget* form, const std::string& fichierIni)
{
    std::error_code ec;
    if (!std::filesystem::exists(fichierIni, ec))
        return;
    const platform::TMemIniFile ini(fichierIni);
    const std::string section = Nom(form);
    if (!ini.SectionExists(section))
        return;
    Parcourir(form, [&](QWidget* w) {
        const std::string cle = Nom(w);
        // A nameless control, or one without a key in the file, keeps the value its dialog gave
        // it. A control added since the last save therefore starts with its default.
        const bool existe = !cle.empty() && ini.ValueExists(section, cle);
        if (auto* cb = qobject_cast<QCheckBox*>(w)) {
            // A change of state runs the box's click handler, as a click would,
            // so that the dialog's dependent controls follow.
            const bool v = existe && ini.ReadBool(section, cle, false);
            // setChecked emits toggled but not clicked, so the click is emitted by hand, and only
            // on a real change.
            if (existe && v != cb->isChecked()) {
                cb->setChecked(v);
                Q_EMIT cb->clicked(v);
            }
        } else if (auto* rb = qobject_cast<QRadioButton*>(w)) {
            const bool v = existe && ini.ReadBool(section, cle, false);
            // Qt refuses to uncheck the checked button of an exclusive group directly; it goes off
            // when the sibling stored as checked is restored. Just the button going on reports a
            // click.
            if (existe && v != rb->isChecked()) {
                rb->setChecked(v);
                if (v)
                    Q_EMIT rb->clicked(true);
            }
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            // The items must be in the combo box before the restore, since an index it does not
            // have cannot select anything.
            if (existe) combo->setCurrentIndex(ini.ReadInteger(section, cle, 0));
        } else if (auto* liste = qobject_cast<QListView*>(w)) {
            if (existe) SetIndexListe(liste, ini.ReadInteger(section, cle, 0));
        } else if (auto* sn = qobject_cast<TSaisieNombre*>(w)) {
            if (!existe) return true;
            if (sn->Mode() == mLongint)
                sn->SetValeurI(ini.ReadInteger(section, cle, 0));
            else
                sn->SetValeurR(ini.ReadFloat(section, cle, 0.0));
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            if (existe) edit->setText(QString::fromStdString(ini.ReadString(section, cle, "")));
        } else if (auto* panel = qobject_cast<TColorPanel*>(w)) {
            if (existe) panel->SetColor(ini.ReadInteger(section, cle, 0));
        } else {
            return false;
        }
        return true;
    });
}

void EcrireDlgControleEnFermant(QWidget* form) noexcept
{
    ExecuterCommande([&] { EcrireDlgControle(form, GetFichierIni(FichierIniOptions)); });
}
