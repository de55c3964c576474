#pragma once

#include <QDialog>

class EMailForm;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// The e-mail window: fields for the server, the return address, an optional sign-in, the
// recipient with the recent addresses, the subject and the message; what to attach; Send and
// Cancel. Every rule lives in EMailForm; the window copies fields in and out. It closes itself
// once the server has accepted a message, and stays open for another try after a failure.
class EMailF : public QDialog {
  Q_OBJECT

 public:
  EMailF(EMailForm& form, QWidget* parent = nullptr);

  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FieldsChanged();
  void RefreshAttachments();
  void RefreshRecent();
  void Attach();
  void ClearMessage();
  void Send();

  EMailForm& form_;
  QLineEdit* txtHost_;
  QLineEdit* txtFrom_;
  QLineEdit* txtUser_;
  QLineEdit* txtPassword_;
  QLineEdit* txtTo_;
  QComboBox* cboTo_;
  QLineEdit* txtSubject_;
  QPlainTextEdit* txtMsg_;
  QButtonGroup* optFile_;
  QListWidget* list1_;
  QCheckBox* chkUuencode_;
  QPushButton* btnAttach_;
  QPushButton* btnClear_;
  QPushButton* btnSend_;
  QPushButton* cmdCancel_;
  bool filling_ = false;
};
