#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <chrono>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

// A scripted SMTP server on the loopback address. It sends `greeting` to each connection and
// answers every command line with the reply scripted for its first word (the next in the
// list, the last one repeating); "." stands for the end of the message data and "<close>"
// closes the connection instead of answering; an empty list leaves the command unanswered.
// It records what it received.
class FakeSmtpServer {
 public:
  FakeSmtpServer() {
    EXPECT_TRUE(server_.listen(QHostAddress::LocalHost, 0));
    QObject::connect(&server_, &QTcpServer::newConnection, [this] { Accept(); });
  }
  quint16 port() const { return server_.serverPort(); }

  QByteArray greeting = "220 fake.example ready\r\n";
  std::map<QByteArray, QList<QByteArray>> replies = {
      {"EHLO", {"250 fake.example"}}, {"HELO", {"250 fake.example"}}, {"MAIL", {"250 OK"}},     {"RCPT", {"250 OK"}},
      {"DATA", {"354 Go ahead"}},     {".", {"250 Accepted"}}, {"QUIT", {"221 Bye"}},
  };

  // How long each answer waits; a slow server.
  std::chrono::milliseconds delay{0};

  int connections = 0;
  QList<QByteArray> commands;  // command lines as received
  QByteArray data;             // the message data, end mark included
  QByteArray afterData;        // everything received after the end mark

 private:
  void Accept() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
      ++connections;
      sockets_.emplace_back(socket);
      QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { Read(*socket); });
      if (!greeting.isEmpty()) socket->write(greeting);
    }
  }

  void Answer(QTcpSocket& socket, const QByteArray& verb) {
    QList<QByteArray>& list = replies[verb];
    if (list.isEmpty()) return;
    const QByteArray reply = list.size() > 1 ? list.takeFirst() : list.front();
    if (reply == "<close>") {
      socket.disconnectFromHost();
      return;
    }
    if (verb == "DATA" && reply.startsWith("354")) inData_ = true;
    const QByteArray line = reply.endsWith('\n') ? reply : reply + "\r\n";
    if (delay.count() == 0) {
      socket.write(line);
    } else {
      QTimer::singleShot(delay, &socket, [&socket, line] { socket.write(line); });
    }
  }

  void Read(QTcpSocket& socket) {
    const QByteArray incoming = socket.readAll();
    if (dataDone_) afterData += incoming;
    buffer_ += incoming;
    while (true) {
      if (inData_) {
        const qsizetype end = buffer_.indexOf("\r\n.\r\n");
        if (end < 0) return;
        data = buffer_.left(end + 5);
        buffer_.remove(0, end + 5);
        inData_ = false;
        dataDone_ = true;
        afterData = buffer_;
        Answer(socket, ".");
        continue;
      }
      const qsizetype lf = buffer_.indexOf("\r\n");
      if (lf < 0) return;
      const QByteArray line = buffer_.left(lf);
      buffer_.remove(0, lf + 2);
      commands.append(line);
      Answer(socket, line.split(' ').front().toUpper());
    }
  }

  QTcpServer server_;
  std::vector<std::unique_ptr<QTcpSocket>> sockets_;
  QByteArray buffer_;
  bool inData_ = false;
  bool dataDone_ = false;
};
