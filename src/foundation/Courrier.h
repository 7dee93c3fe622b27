#pragma once
// Mailing a document: it is packed into a zip archive in the temporary folder,
// and the mail client opens a new message with the archive attached.
#include <cstdint>
#include <string>

// Packs the document into <temporary folder>/<name>.zip (a new archive each
// time) and offers it to the mail client with the subject "Fichier:" + name.
// Failures are shown as warnings.
void MailZipFile(const std::string& chemin);

// Synchronous: SendMAPIMail. Otherwise the same on a thread of its own; true when
// the thread started.
bool SendMail(const std::string& destinataire, const std::string& sujet, const std::string& corps,
              const std::string& pieceJointe, bool synchrone);

// Hands the message to the mail client; true when it took it. The result's text
// becomes the last mail message.
bool SendMAPIMail(const std::string& destinataire, const std::string& sujet, const std::string& corps,
                  const std::string& pieceJointe);

// The text of a MAPI result; a result without text leaves the previous one.
void NoterResultatMapi(int32_t resultat);
std::string DernierMessageCourrier();
// What the last failed mailing lacked (the mail program, a mail client ...),
// in French; empty after a success.
std::string CauseDernierCourrier();
