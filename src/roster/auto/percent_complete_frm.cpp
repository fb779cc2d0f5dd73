#include "roster/auto/percent_complete_frm.h"

#include "platform/events.h"
#include "platform/numbers.h"
#include "platform/progress.h"
#include "roster/auto/percent_t5_complete_frm.h"
#include "widgets/command_hold_windows.h"
#include "widgets/form_instance.h"
#include "widgets/form_layout.h"
#include "widgets/guarded_slot.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

namespace corvane {

// ---------------------------------------------------------------------------------------------
// The bar

percent_bar_picture::percent_bar_picture(const QColor& fill, QWidget* parent) : QWidget(parent), fill_(fill) {
    set_colours(this, Qt::white, Qt::black);
    setFont(form_font(false));
}

QRect percent_bar_picture::inner_rect() const {
    return rect().adjusted(1, 1, -1, -1);
}

QString percent_bar_picture::percent_text(int value) {
    // A number converted to text keeps a leading place for its sign.
    return (value < 0 ? QString() : QStringLiteral(" ")) + QString::number(value) + u'%';
}

void percent_bar_picture::draw_percent(int value) {
    drawn_value_ = value;
    bar_width_ = round_half_even(inner_rect().width() / 100.0 * value);
    bar_text_ = percent_text(value);
    ++draw_count_;
    repaint();
}

void percent_bar_picture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (drawn_value_ < 0)
        return;
    const QRect inner = inner_rect();
    painter.fillRect(QRect(inner.left(), inner.top(), bar_width_, inner.height()), fill_);
    const QFontMetrics metrics(font());
    const int text_width = metrics.horizontalAdvance(bar_text_);
    const int text_height = metrics.height();
    const int left = round_half_even(inner.width() - text_width) / 2;
    const int top = round_half_even(inner.height() - text_height) / 2;
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(inner.left() + left, inner.top() + top + metrics.ascent(), bar_text_);
}

// ---------------------------------------------------------------------------------------------
// The general progress window

percent_complete_frm::percent_complete_frm() {
    setObjectName(QStringLiteral("percent_complete_frm"));
    // No caption and no control box: the window is a plain panel.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Its Cancel works while the command it shows holds the program.
    keep_free_during_commands(this);
    setFont(form_font(true));
    setFixedSize(tw(5370), tw(3705));
    set_colours(this, QColor(0, 0, 64), QColor());

    Frame3D1 = new QWidget(this);
    Frame3D1->setObjectName(QStringLiteral("Frame3D1"));
    Frame3D1->setGeometry(tw_rect(120, 120, 5175, 3495));
    set_colours(Frame3D1, Qt::white, QColor());

    Label3 = new QLabel(Frame3D1);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(tw_rect(120, 120, 4935, 1695));
    Label3->setFont(form_font(false));
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    set_colours(Label3, Qt::white, QColor(64, 64, 64));

    Label1 = new QLabel(QStringLiteral("Percent of Roster Completed :"), Frame3D1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(tw_rect(120, 1920, 3975, 255));
    Label1->setFont(form_font(false));
    Label1->setWordWrap(true);
    set_colours(Label1, QColor(), QColor(0, 0, 128));

    Picture1 = new percent_bar_picture(QColor(0, 152, 213), Frame3D1);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(tw_rect(480, 2280, 4215, 300));

    Label2 = new QLabel(Frame3D1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(tw_rect(480, 2640, 3975, 255));
    Label2->setAlignment(Qt::AlignCenter);
    set_colours(Label2, Qt::white, QColor(0, 0, 128));

    Command1 = new QPushButton(QStringLiteral("&Cancel"), Frame3D1);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(tw_rect(1800, 3000, 1335, 375));
    Command1->setDefault(true);
    connect_guarded(Command1, &QPushButton::clicked, this, [this] { cancel(); });

    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    HScroll1->setGeometry(tw_rect(480, 3240, 4095, 255));
    HScroll1->setRange(0, 100);
    HScroll1->setVisible(false);
    // A value that does not change emits nothing, so the bar is not drawn again.
    connect_guarded(HScroll1, &QScrollBar::valueChanged, this,
                    [this](int value) { Picture1->draw_percent(value); });

    // Load: the middle of the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
    }
}

void percent_complete_frm::update_percent_complete_bar() {
    Picture1->draw_percent(HScroll1->value());
}

void percent_complete_frm::set_cancel_offered(bool offered) {
    Command1->setEnabled(offered);
}

void percent_complete_frm::reject() {
    if (Command1->isEnabled())
        run_guarded("percent_complete_frm", [this] { cancel(); });
}

void percent_complete_frm::cancel() {
    emit cancel_pressed();
    unload_form<percent_complete_frm>();
}

// ---------------------------------------------------------------------------------------------
// The progress service over the two windows

namespace {

// A caller's hold on a progress window. Once the user has cancelled, or the window has been
// unloaded, further updates go nowhere: they never bring the window back.
template <class F> class window_progress : public progress_window {
public:
    explicit window_progress(F* window) : window_(window) {}
    ~window_progress() override { close(); }

    void set_label1(const QString& text) override {
        if (F* window = live_window())
            set_text(*window->Label1, text);
    }
    void set_label2(const QString& text) override {
        if (F* window = live_window())
            set_text(*window->Label2, text);
    }
    void set_value(int percent) override {
        // A new value draws the bar on the screen at once (the change step).
        if (F* window = live_window())
            window->HScroll1->setValue(std::clamp(percent, 0, 100));
    }
    void refresh() override {
        // Callers refresh after every row of their work, thousands of times where the texts change
        // a few times: a changed text is marked to be drawn, and the window is drawn, as every other
        // window the window system asks to draw, when the command next lets the windows be drawn,
        // at most a tenth of a second later. After a Cancel the window is gone, and what lay under
        // it is drawn again the same way.
        if (texts_changed_) {
            if (F* window = live_window())
                window->update();
            texts_changed_ = false;
        }
        draw_windows_now_and_then();
    }
    bool cancelled() const override { return false; }
    void close() override {
        if (live())
            unload_form<F>();
        window_.clear();
    }

protected:
    // Only the window still registered as the global instance is ours to change. The pointer is
    // taken once, so that what is tested is what is used.
    F* live_window() const {
        F* window = window_.data();
        return window != nullptr && form_slot<F>() == window ? window : nullptr;
    }
    bool live() const { return live_window() != nullptr; }
    void set_text(QLabel& label, const QString& text) {
        if (label.text() == text)
            return;
        label.setText(text);
        texts_changed_ = true;
    }
    QPointer<F> window_;
    bool texts_changed_ = false;
};

class general_progress final : public window_progress<percent_complete_frm> {
public:
    explicit general_progress(percent_complete_frm* window)
        : window_progress(window), cancelled_(std::make_shared<bool>(false)) {
        connect_guarded(window, &percent_complete_frm::cancel_pressed, window,
                        [flag = cancelled_] { *flag = true; });
    }
    bool cancelled() const override { return *cancelled_; }
    void set_label3(const QString& text) override {
        if (auto* window = live_window())
            set_text(*window->Label3, text);
    }
    void update_percent_complete_bar() override {
        if (auto* window = live_window())
            window->update_percent_complete_bar();
    }

private:
    std::shared_ptr<bool> cancelled_;
};

class qt_progress_windows final : public progress_service {
public:
    // The caller's hold on the window, and with it the record of a Cancel, is made before the
    // window shows: the showing yields until the window is drawn, and a Cancel, Enter or Esc given
    // then unloads the window and must count as at any later moment.
    std::unique_ptr<progress_window> open(progress_kind kind) override {
        if (kind == progress_kind::t5_export) {
            percent_t5_complete_frm& window = form<percent_t5_complete_frm>();
            auto progress = std::make_unique<window_progress<percent_t5_complete_frm>>(&window);
            show_progress_holding_the_program(&window);
            return progress;
        }
        percent_complete_frm& window = form<percent_complete_frm>();
        window.set_cancel_offered(kind != progress_kind::general_without_cancel);
        auto progress = std::make_unique<general_progress>(&window);
        show_progress_holding_the_program(&window);
        return progress;
    }
};

} // namespace

void install_progress_windows() {
    static qt_progress_windows windows;
    set_progress_service(&windows);
}

} // namespace corvane
