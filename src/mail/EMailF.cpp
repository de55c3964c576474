/*
 * A Qt dialog that presents an EMailForm. The form holds the field values, recent addresses and
 * attachments, and it does the sending. The constructor builds the widgets and fills them from
 * form_.fields while filling_ is set, then connects the edits. FieldsChanged copies every widget
 * back into the form and updates which controls are enabled. The recent-address box and the
 * attachment list are rebuilt from the form whenever it may have changed. Send pushes the fields,
 * asks the form to send, and closes the dialog only when the form accepts. Any way of dismissing
 * the dialog cancels a sending in progress.
 */
#include "mail/EMailF.h"

#include "components/DialogParts.h"
#include "mail/EMailForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QLineEdit* Field(QWidget* parent, const char* name) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(QString::fromLatin1(name));
  return field;
}

}  // namespace

EMailF::EMailF(EMailForm& form, QWidget* parent) : QDialog(parent), form_(form) {
  setObjectName(QStringLiteral("EMailF"));
  setWindowTitle(QStringLiteral("EMail"));

  txtHost_ = Field(this, "txtHost");
  txtHost_->setPlaceholderText(QStringLiteral("mail.example.com or mail.example.com:587"));
  txtFrom_ = Field(this, "txtFrom");
  txtUser_ = Field(this, "txtUser");
  txtUser_->setPlaceholderText(QStringLiteral("only if the server wants a sign-in"));
  txtPassword_ = Field(this, "txtPassword");
  txtPassword_->setEchoMode(QLineEdit::Password);
  txtTo_ = Field(this, "txtTo");
  // The recent addresses: a drop-down of which only the arrow shows, beside "Send To".
  cboTo_ = new QComboBox(this);
  cboTo_->setObjectName(QStringLiteral("cboTo"));
  cboTo_->setToolTip(QStringLiteral("Recent addresses"));
  // The box is narrowed to roughly its height so only the arrow shows. Its pop-up is kept 320 wide
  // so the addresses stay readable.
  cboTo_->setFixedWidth(cboTo_->sizeHint().height() + 6);
  cboTo_->view()->setMinimumWidth(320);
  txtSubject_ = Field(this, "txtSubject");
  txtMsg_ = new QPlainTextEdit(this);
  txtMsg_->setObjectName(QStringLiteral("txtMsg"));
  txtMsg_->setLineWrapMode(QPlainTextEdit::NoWrap);  // both scroll bars, as typed
  txtMsg_->setTabChangesFocus(true);

  auto* sign = new QHBoxLayout;
  sign->addWidget(txtUser_, 1);
  auto* passwordLabel = new QLabel(QStringLiteral("Password:"), this);
  passwordLabel->setBuddy(txtPassword_);
  sign->addWidget(passwordLabel);
  sign->addWidget(txtPassword_, 1);
  auto* to = new QHBoxLayout;
  to->setSpacing(2);
  to->addWidget(txtTo_, 1);
  to->addWidget(cboTo_);

  auto* fields = new QFormLayout;
  fields->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  fields->addRow(QStringLiteral("SMTP Server Name:"), txtHost_);
  fields->addRow(QStringLiteral("Your Email Address:"), txtFrom_);
  fields->addRow(QStringLiteral("User Name:"), sign);
  fields->addRow(QStringLiteral("Send To:"), to);
  fields->addRow(QStringLiteral("Subject:"), txtSubject_);
  auto* messageLabel = new QLabel(QStringLiteral("Message:"), this);
  messageLabel->setBuddy(txtMsg_);

  auto* files = new QGroupBox(QStringLiteral("Tarot Reading File"), this);
  optFile_ = new QButtonGroup(this);
  auto* fileLayout = new QVBoxLayout(files);
  // Button ids 0 to 2 follow the order of AttachChoice (RtfFile, HtmlFile, SelectedFiles). The
  // casts that set the checked button and store the choice rely on this order.
  const char* captions[] = {"RTF File", "HTML File", "Selected Files:"};
  for (int i = 0; i < 3; ++i) {
    auto* option = new QRadioButton(QString::fromLatin1(captions[i]), files);
    option->setObjectName(QStringLiteral("optFile%1").arg(i));
    optFile_->addButton(option, i);
    fileLayout->addWidget(option);
  }
  list1_ = new QListWidget(files);
  list1_->setObjectName(QStringLiteral("List1"));
  list1_->setMinimumHeight(60);
  fileLayout->addWidget(list1_, 1);
  chkUuencode_ = new QCheckBox(QStringLiteral("Attachments for older mail programs (uuencoded)"), files);
  chkUuencode_->setObjectName(QStringLiteral("chkUuencode"));
  chkUuencode_->setToolTip(QStringLiteral("Sends the attached files as text blocks inside the message instead of "
                                          "as attachments"));
  fileLayout->addWidget(chkUuencode_);

  btnAttach_ = NamedButton(this, QStringLiteral("Attach File"), QStringLiteral("btnAttach"));
  btnClear_ = NamedButton(this, QStringLiteral("Clear"), QStringLiteral("btnClear"));
  btnSend_ = NamedButton(this, QStringLiteral("Send"), QStringLiteral("btnSend"));
  cmdCancel_ = NamedButton(this, QStringLiteral("&Cancel"), QStringLiteral("cmdCancel"));
  // Pressing Enter in a line field sends.
  btnSend_->setDefault(true);
  auto* fileButtons = new QVBoxLayout;
  fileButtons->addWidget(btnAttach_);
  fileButtons->addWidget(btnClear_);
  fileButtons->addStretch(1);
  auto* attach = new QHBoxLayout;
  attach->addWidget(files, 1);
  attach->addLayout(fileButtons);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnSend_);
  buttons->addWidget(cmdCancel_);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(messageLabel);
  layout->addWidget(txtMsg_, 2);
  layout->addLayout(attach, 1);
  layout->addLayout(buttons);
  resize(540, 560);

  // Fill from the form, then follow every edit.
  filling_ = true;
  // The password field is not filled from the form and starts empty.
  txtHost_->setText(form_.fields.server);
  txtFrom_->setText(form_.fields.from);
  txtUser_->setText(form_.fields.user);
  txtTo_->setText(form_.fields.to);
  txtSubject_->setText(form_.fields.subject);
  txtMsg_->setPlainText(form_.fields.message);
  optFile_->button(static_cast<int>(form_.fields.choice))->setChecked(true);
  chkUuencode_->setChecked(form_.fields.uuencoded);
  RefreshRecent();
  RefreshAttachments();
  filling_ = false;
  // A single pass after filling copies the widgets into the form and sets the enabled state of
  // Password and Send.
  FieldsChanged();

  for (QLineEdit* field : {txtHost_, txtFrom_, txtUser_, txtPassword_, txtTo_, txtSubject_}) {
    connect(field, &QLineEdit::textChanged, this, &EMailF::FieldsChanged);
  }
  connect(txtMsg_, &QPlainTextEdit::textChanged, this, [this] {
    if (filling_) return;
    // The form may change its attachments when the message is edited, so the list is rebuilt only
    // when the number of attachment names changes.
    const qsizetype before = form_.attachmentNames().size();
    form_.MessageEdited(txtMsg_->toPlainText());
    if (form_.attachmentNames().size() != before) RefreshAttachments();
    FieldsChanged();
  });
  // activated fires only when the user picks an item, so clearing the index in RefreshRecent does
  // not choose an address. Setting the text then runs FieldsChanged through textChanged.
  connect(cboTo_, &QComboBox::activated, this, [this](int index) {
    form_.ChooseRecent(index);
    txtTo_->setText(form_.fields.to);
    txtTo_->setFocus();
  });
  // idClicked fires only on a user click, so checking the button while filling does not write back
  // into the form.
  connect(optFile_, &QButtonGroup::idClicked, this,
          [this](int id) { form_.fields.choice = static_cast<AttachChoice>(id); });
  connect(chkUuencode_, &QCheckBox::toggled, this, [this](bool on) { form_.fields.uuencoded = on; });
  connect(btnAttach_, &QPushButton::clicked, this, &EMailF::Attach);
  connect(btnClear_, &QPushButton::clicked, this, &EMailF::ClearMessage);
  connect(btnSend_, &QPushButton::clicked, this, &EMailF::Send);
  connect(cmdCancel_, &QPushButton::clicked, this, &EMailF::reject);
}

void EMailF::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Focus goes to "Send To" each time the dialog is shown.
  txtTo_->setFocus();
}

void EMailF::reject() {
  // Cancel, Escape and the close box all end a running sending at once; its message follows.
  form_.CancelSending();
  QDialog::reject();
}

void EMailF::FieldsChanged() {
  if (filling_) return;
  form_.fields.server = txtHost_->text();
  form_.fields.from = txtFrom_->text();
  form_.fields.user = txtUser_->text();
  form_.fields.password = txtPassword_->text();
  form_.fields.to = txtTo_->text();
  form_.fields.subject = txtSubject_->text();
  form_.fields.message = txtMsg_->toPlainText();
  // The password can only be typed when a user name is given; blanks alone count as none.
  txtPassword_->setEnabled(!form_.fields.user.trimmed().isEmpty());
  // Send stays off while a sending is in progress.
  btnSend_->setEnabled(!form_.sending() && form_.SendEnabled());
}

void EMailF::RefreshAttachments() {
  list1_->clear();
  list1_->addItems(form_.attachmentNames());
}

void EMailF::RefreshRecent() {
  cboTo_->clear();
  cboTo_->addItems(form_.recentAddresses());
  // No item is current, so the narrow box shows no address. With no recent addresses the box is
  // disabled.
  cboTo_->setCurrentIndex(-1);
  cboTo_->setEnabled(cboTo_->count() > 0);
}

void EMailF::Attach() {
  const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Select File To Attach"), QString(),
                                                    QStringLiteral("All Files (*)"));
  // A cancelled file dialog passes an empty path.
  form_.AttachFile(path);
  RefreshAttachments();
}

void EMailF::ClearMessage() {
  form_.Clear();
  // The guard keeps clearing the message from reaching MessageEdited. FieldsChanged then copies
  // the empty message into the form.
  filling_ = true;
  txtMsg_->clear();
  filling_ = false;
  RefreshAttachments();
  FieldsChanged();
}

void EMailF::Send() {
  // Pushes the latest text, including the password, before the form checks the fields.
  FieldsChanged();
  if (!form_.SendEnabled()) return;
  // Disabling Send stops a second press from starting another sending while this one runs.
  btnSend_->setEnabled(false);
  const bool accepted = form_.Send();
  // Recomputes Send's state once the form returns.
  FieldsChanged();
  // On failure the dialog stays open with everything filled in, so the user can retry.
  if (accepted) accept();
}
