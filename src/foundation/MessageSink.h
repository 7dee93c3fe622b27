#pragma once
// How the document models speak to the user without opening a window: the
// program installs a sink that shows message boxes, beeps and writes the status
// line of its main window; tests install the recording sink below.
#include <string>
#include <vector>

class TMessageSink {
public:
    virtual ~TMessageSink() = default;

    // A warning box with one OK button.
    virtual void Avertissement(const std::string& texte) = 0;
    // A question answered by yes (true) or no.
    virtual bool Question(const std::string& texte) = 0;
    // The system's default message beep.
    virtual void Bip() = 0;
    // Writes a panel of the main window's status line (panels from 0).
    virtual void TexteStatut(int panneau, const std::string& texte) = 0;
    // The panel takes back its ordinary colour (the button face).
    virtual void CouleurStatutDefaut(int panneau) = 0;
    // Starts the main window's message timer: the message panel is cleared
    // after that many milliseconds.
    virtual void EffacerMessageApres(int millisecondes) = 0;
};

// Does nothing and answers no: what the models see when no program set a sink.
class TMessageSinkMuet : public TMessageSink {
public:
    void Avertissement(const std::string&) override {}
    bool Question(const std::string&) override { return false; }
    void Bip() override {}
    void TexteStatut(int, const std::string&) override {}
    void CouleurStatutDefaut(int) override {}
    void EffacerMessageApres(int) override {}
};

// Keeps every call, in order, for the tests.
class TMessageSinkEnregistreur : public TMessageSink {
public:
    enum class Genre { Avertissement, Question, Bip, TexteStatut, CouleurStatutDefaut, EffacerMessageApres };
    struct Appel {
        Genre genre;
        std::string texte;
        int valeur = 0; // panel or milliseconds
    };

    std::vector<Appel> appels;
    // The answer given to every question.
    bool reponse = false;
    // The last text written to each panel.
    std::vector<std::string> panneaux = std::vector<std::string>(5);

    void Avertissement(const std::string& texte) override { appels.push_back({Genre::Avertissement, texte}); }
    bool Question(const std::string& texte) override
    {
        appels.push_back({Genre::Question, texte});
        return reponse;
    }
    void Bip() override { appels.push_back({Genre::Bip, {}}); }
    void TexteStatut(int panneau, const std::string& texte) override
    {
        appels.push_back({Genre::TexteStatut, texte, panneau});
        if (panneau >= 0) {
            if (static_cast<size_t>(panneau) >= panneaux.size()) panneaux.resize(panneau + 1);
            panneaux[panneau] = texte;
        }
    }
    void CouleurStatutDefaut(int panneau) override { appels.push_back({Genre::CouleurStatutDefaut, {}, panneau}); }
    void EffacerMessageApres(int ms) override { appels.push_back({Genre::EffacerMessageApres, {}, ms}); }
};

// The program's sink, installed at start-up; a mute sink until then. The sink
// is not owned: whoever installs one removes it (nullptr) before freeing it.
TMessageSink& MessageSink();
void DefinirMessageSink(TMessageSink* sink);
