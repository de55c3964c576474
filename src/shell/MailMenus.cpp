/*
 * Opens the e-mail window for the dealt reading and connects both e-mail menu entries to it. Mail
 * sending comes from a loadable SMTP part. When that part cannot be loaded, the reason is shown
 * and nothing opens. The report to attach is written only when the form asks for it, as HTML or
 * RTF, from a context built from the program state at that moment.
 */
#include "shell/MailMenus.h"

#include "components/DialogParts.h"
#include "components/LoadedPart.h"
#include "components/Messages.h"
#include "mail/EMailF.h"
#include "mail/EMailForm.h"
#include "mail/MailLog.h"
#include "mail/MailSender.h"
#include "reading/Reading.h"
#include "reports/EMailReports.h"
#include "reports/ReportCommands.h"
#include "shell/MainMenus.h"
#include "shell/ProgramState.h"

#include <QAction>
#include <QWidget>
#include <memory>

void OpenEMailDialog(ProgramState& state, Messages& messages, MailLog& log, QWidget* window) {
  if (state.flags.DealInProgress) return;
  if (CountDealt(state.reading) == 0) {
    messages.Show(QString::fromLatin1(kNoCardsDealt));
    return;
  }
  QString missing;
  // On failure `missing` receives the reason, which is shown as a critical message.
  const auto* smtp = LoadPart<SmtpPart>(QStringLiteral("smtp"), &missing);
  if (!smtp) {
    messages.Show(missing, {}, MessageButtons::Ok, MessageIcon::Critical);
    return;
  }
  const std::unique_ptr<MailSender> client = smtp->MakeSender(messages, log);
  // Returns the written file's path. When the writer leaves the path empty, it returns nothing and
  // passes the writer's reason out through `failure`.
  const auto writeReport = [&state, &messages](AttachChoice choice, QString& failure) -> std::optional<QString> {
    const ReportContext context{state.folders,          state.reading,
                                state.question,         state.deck,
                                state.options.HTMLPath, state.options.HTMLDeckPath,
                                state.options.ReversedMeaningsOn, {}};
    const EMailReportFile written =
        choice == AttachChoice::HtmlFile ? WriteEMailHtml(context, messages) : WriteEMailRtf(context, messages);
    if (written.path.isEmpty()) {
      failure = written.failure;
      return std::nullopt;
    }
    return written.path;
  };
  EMailForm form(state.SettingsPath(), *client, writeReport, messages);
  EMailF dialog(form, window);
  CenterOnScreen(dialog);
  dialog.exec();
}

void ConnectMailMenus(MainMenus& menus, ProgramState& state, Messages& messages, QWidget* window) {
  // One log is shared by both entries. Each handler holds its own copy of the shared pointer, so
  // the log lives as long as the connections do.
  auto log = std::make_shared<MailLog>(state.MailLogOn, state.folders.mailLog);
  for (QAction* entry : {menus.emailReading, menus.testEmail}) {
    // Both entries are enabled here, whatever state they were built in.
    entry->setEnabled(true);
    QObject::connect(entry, &QAction::triggered, window,
                     [&state, &messages, window, log] { OpenEMailDialog(state, messages, *log, window); });
  }
}
