#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <vector>

// Bars of counts, each with a mark where chance would put it. A bar's tool tip names it with
// both figures. Drawn with the painter; nothing to set up.
class BarChart : public QWidget {
  Q_OBJECT

 public:
  struct Bar {
    QString name;
    int observed = 0;
    double expected = 0;
    QColor color;
  };
  // Labels under the axis spanning bars first..last.
  struct Group {
    QString label;
    int first = 0;
    int last = 0;
  };

  explicit BarChart(QWidget* parent = nullptr);
  void SetBars(const QString& title, std::vector<Bar> bars, std::vector<Group> groups = {});
  const std::vector<Bar>& bars() const { return bars_; }
  QSize minimumSizeHint() const override { return {300, 150}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

 private:
  QRectF Plot() const;
  int BarAt(QPointF point) const;

  QString title_;
  std::vector<Bar> bars_;
  std::vector<Group> groups_;
};
