#pragma once
// The zip component's progress window: "Patienter ..." then the file being
// packed, a progress bar and "&Annuler", shown over the program while the
// archive is written. Application-modal: while the archive is written only
// this window takes input, and painting goes on.
#include <QDialog>

#include "foundation/Zip.h"

#include "platform/qt/DeclarationsQt.h"

class TProgressForm : public QDialog, public IProgressionZip {
    Q_OBJECT
public:
    explicit TProgressForm(TZip& zip, QWidget* parent = nullptr);

    void Afficher() override;
    void Texte(const std::string& texte) override;
    void Maximum(int64_t total) override;
    void Position(int64_t faits) override;
    void Masquer() override;
    void TraiterMessages() override;

    QLabel* Label;
    QProgressBar* Barre;
    QPushButton* BoutonAnnuler;

private:
    TZip& m_zip;
    int64_t m_total = 0;
};

// Installs the progress window above as the one every TZip shows.
void InstallerProgressionZip();
