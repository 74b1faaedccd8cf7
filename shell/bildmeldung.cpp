/*
 * Renders a QMessageBox into an image, reduces it to colours the X display grants, and shows it in
 * a window made with plain xcb calls on Qt's own connection. ZeigeAlsBild runs these steps in
 * order and then waits in a local event loop. During that wait Bildfenster, installed as a native
 * event filter, picks this window's events out of Qt's stream, repaints from its stored bytes and
 * ends the loop. Afterwards the window, its graphics context and the colours are given back.
 */
#include "shell/bildmeldung.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QScreen>
#include <QtGui/qguiapplication_platform.h>

#if defined(FESKO_MIT_XCB) && QT_CONFIG(xcb)
// Needs both the build's own switch and Qt's xcb feature; the test follows the Qt headers because
// QT_CONFIG comes from them.
#define FESKO_BILDMELDUNG 1
#include <xcb/xcb.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace fesko {

#ifdef FESKO_BILDMELDUNG

namespace {

// Waits for the server's answer; the 0 lets it create an atom that does not exist yet. xcb replies
// are allocated with malloc, hence std::free. A failed request yields XCB_ATOM_NONE.
xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    const auto anfrage = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> antwort(
        xcb_intern_atom_reply(c, anfrage, nullptr), &std::free);
    return antwort ? antwort->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The screen the display name points at (":0.1" is screen 1), else the first.
xcb_screen_t* Schirm(xcb_connection_t* c) {
    int nummer = 0;
    const QByteArray anzeige = qgetenv("DISPLAY");
    // The dot counts only after the last colon: in "a.b:0" it belongs to the host name and the
    // number stays 0.
    if (const qsizetype punkt = anzeige.lastIndexOf('.'); punkt > anzeige.lastIndexOf(':'))
        nummer = anzeige.mid(punkt + 1).toInt();
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (; it.rem > 0 && nummer > 0; --nummer)
        xcb_screen_next(&it);
    // A number past the last screen runs the iterator out, and the null result makes ZeigeAlsBild
    // return false.
    return it.rem > 0 ? it.data : nullptr;
}

// Bits per pixel and the row padding of images of `tiefe` on this display.
bool Bildformat(xcb_connection_t* c, int tiefe, int& bits, int& zeilenraster) {
    // Both results are in bits and stay untouched if no format has this depth.
    xcb_format_iterator_t it = xcb_setup_pixmap_formats_iterator(xcb_get_setup(c));
    for (; it.rem > 0; xcb_format_next(&it))
        if (it.data->depth == tiefe) {
            bits = it.data->bits_per_pixel;
            zeilenraster = it.data->scanline_pad;
            return true;
        }
    return false;
}

// The colours the picture is drawn with: sixteen greys for the text and the
// frame, a small cube for the icon. Each is asked of the display's colour
// map; what it cannot give is left out.
struct Farben {
    // Parallel lists: entry i of `rgb` is the colour that value i of `pixel` shows, so both must
    // always grow together.
    QList<QRgb> rgb;
    std::vector<std::uint32_t> pixel;
};

Farben HoleFarben(xcb_connection_t* c, xcb_colormap_t karte) {
    QList<QRgb> wunsch;
    // Steps of 17 run evenly from 0 to 255. The cube adds 25 of its 27 colours, as black and white
    // are already there: 41 wishes in all.
    for (int g = 0; g < 16; ++g)
        wunsch << qRgb(g * 17, g * 17, g * 17);
    for (int r : {0, 128, 255})
        for (int g : {0, 128, 255})
            for (int b : {0, 128, 255})
                if (!wunsch.contains(qRgb(r, g, b)))
                    wunsch << qRgb(r, g, b);
    Farben farben;
    for (QRgb f : wunsch) {
        // The factor 257 widens 8 bits to 16, so 255 becomes 65535. The server may grant only a
        // near colour, so its answer is recorded, not the wish.
        const auto anfrage = xcb_alloc_color(c, karte, static_cast<std::uint16_t>(qRed(f) * 257),
                                             static_cast<std::uint16_t>(qGreen(f) * 257),
                                             static_cast<std::uint16_t>(qBlue(f) * 257));
        std::unique_ptr<xcb_alloc_color_reply_t, decltype(&std::free)> antwort(
            xcb_alloc_color_reply(c, anfrage, nullptr), &std::free);
        if (!antwort)
            continue;
        farben.rgb << qRgb(antwort->red >> 8, antwort->green >> 8, antwort->blue >> 8);
        farben.pixel.push_back(antwort->pixel);
    }
    return farben;
}

// The plain X window with the picture; it reads its own events from the
// stream Qt receives.
class Bildfenster : public QAbstractNativeEventFilter {
public:
    Bildfenster(xcb_connection_t* c, xcb_window_t fenster, xcb_gcontext_t stift, QSize groesse,
                std::vector<std::uint8_t> daten, QRect knopf, xcb_atom_t schliessen,
                std::uint8_t tiefe, int zeilenlaenge, QEventLoop& schleife)
        : c_(c), fenster_(fenster), stift_(stift), groesse_(groesse), daten_(std::move(daten)),
          knopf_(knopf), schliessen_(schliessen), tiefe_(tiefe), zeilenlaenge_(zeilenlaenge),
          schleife_(schleife) {}

    // Returning true keeps an event from Qt. Each branch compares the window first, so events of
    // Qt's own windows pass on.
    bool nativeEventFilter(const QByteArray& art, void* nachricht, qintptr*) override {
        if (art != "xcb_generic_event_t")
            return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(nachricht);
        // The top bit marks events sent by another client, as the window manager's close message
        // is: 0xa1 & 0x7f gives 33, XCB_CLIENT_MESSAGE.
        switch (e->response_type & 0x7f) {
        case XCB_EXPOSE: {
            const auto* f = reinterpret_cast<const xcb_expose_event_t*>(e);
            if (f->window != fenster_)
                return false;
            // X accepts the focus only for a viewable window, which the first expose event proves.
            // Doing it once keeps later repaints from pulling the focus back.
            if (!fokusGesetzt_) {
                fokusGesetzt_ = true;
                xcb_set_input_focus(c_, XCB_INPUT_FOCUS_POINTER_ROOT, fenster_, XCB_CURRENT_TIME);
            }
            // `count` is the number of expose events still to follow; one full repaint at the last
            // is enough.
            if (f->count == 0)
                Male();
            return true;
        }
        case XCB_KEY_PRESS:
            if (reinterpret_cast<const xcb_key_press_event_t*>(e)->event != fenster_)
                return false;
            schleife_.quit();
            return true;
        case XCB_BUTTON_PRESS:
        case XCB_BUTTON_RELEASE: {
            const auto* k = reinterpret_cast<const xcb_button_press_event_t*>(e);
            if (k->event != fenster_)
                return false;
            // Press and release must both fall on the drawn button, so sliding off before letting
            // go cancels. An empty rectangle contains no point; then only a key or the close
            // message ends the loop.
            const bool aufKnopf = knopf_.contains(k->event_x, k->event_y);
            if ((e->response_type & 0x7f) == XCB_BUTTON_PRESS)
                gedrueckt_ = aufKnopf;
            else if (gedrueckt_ && aufKnopf)
                schleife_.quit();
            return true;
        }
        case XCB_CLIENT_MESSAGE: {
            const auto* m = reinterpret_cast<const xcb_client_message_event_t*>(e);
            if (m->window != fenster_)
                return false;
            if (m->format == 32 && m->data.data32[0] == schliessen_)
                schleife_.quit();
            return true;
        }
        default:
            return false;
        }
    }

private:
    void Male() {
        // Row by row in portions a request can carry.
        const std::uint32_t grenze = xcb_get_maximum_request_length(c_) * 4 - 64;
        // The limit comes in units of four bytes, with 64 bytes kept back for the request's
        // header. A limit of 65535 units leaves 262076 bytes, or 655 rows of 400 bytes, so 1000
        // rows go out as 655 and 345. The minimum of 1 keeps the loop advancing.
        const int zeilen = std::max(1, static_cast<int>(grenze) / zeilenlaenge_);
        for (int y = 0; y < groesse_.height(); y += zeilen) {
            const int hoehe = std::min(zeilen, groesse_.height() - y);
            xcb_put_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, fenster_, stift_,
                          static_cast<std::uint16_t>(groesse_.width()),
                          static_cast<std::uint16_t>(hoehe), 0, static_cast<std::int16_t>(y), 0,
                          tiefe_, static_cast<std::uint32_t>(hoehe * zeilenlaenge_),
                          daten_.data() + static_cast<std::size_t>(y) *
                                              static_cast<std::size_t>(zeilenlaenge_));
        }
        xcb_flush(c_);
    }

    xcb_connection_t* c_;
    xcb_window_t fenster_;
    xcb_gcontext_t stift_;
    QSize groesse_;
    // The display's pixel values, one byte each, in rows of `zeilenlaenge_` bytes including
    // padding.
    std::vector<std::uint8_t> daten_;
    QRect knopf_;
    xcb_atom_t schliessen_;
    std::uint8_t tiefe_;
    int zeilenlaenge_;
    // Belongs to the caller and must outlive this object.
    QEventLoop& schleife_;
    bool gedrueckt_ = false;
    bool fokusGesetzt_ = false;
};

// Format 8 makes the length count bytes; a closing NUL is sent only if `text` contains it.
void SetzeText(xcb_connection_t* c, xcb_window_t w, xcb_atom_t eigenschaft, xcb_atom_t art,
               const QByteArray& text) {
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, eigenschaft, art, 8,
                        static_cast<std::uint32_t>(text.size()), text.constData());
}

} // namespace

#endif

// Platforms other than xcb and a missing primary screen count as paintable.
bool BildschirmMalbar() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return QGuiApplication::platformName() != QLatin1String("xcb") || !s || s->depth() >= 16;
}

#ifdef FESKO_BILDMELDUNG

bool ZeigeAlsBild(QMessageBox& box, QPoint ecke) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    xcb_screen_t* schirm = c ? Schirm(c) : nullptr;
    int bits = 0, raster = 0;
    // The picture is stored as one byte per pixel, so no other format will do. The box is still
    // untouched here.
    if (!schirm || !Bildformat(c, schirm->root_depth, bits, raster) || bits != 8)
        return false;

    // The box laid out and drawn as Qt would show it, only into a picture.
    box.setAttribute(Qt::WA_DontShowOnScreen);
    // show() makes Qt lay out the box, so its size and the button's place are settled before they
    // are read.
    box.show();
    QImage bild(box.size(), QImage::Format_RGB32);
    box.render(&bild);
    QAbstractButton* ok = box.buttons().isEmpty() ? nullptr : box.buttons().front();
    // Box, picture and window share the same coordinates, so mouse positions can be compared with
    // this rectangle directly.
    const QRect knopf = ok ? QRect(ok->mapTo(&box, QPoint()), ok->size()) : QRect();
    box.hide();

    const Farben farben = HoleFarben(c, schirm->default_colormap);
    if (farben.rgb.size() < 2)
        return false;
    // Each pixel becomes the index of a near entry in `farben.rgb`, without a dither pattern that
    // would disturb small text.
    const QImage stufen = bild.convertToFormat(QImage::Format_Indexed8, farben.rgb,
                                               Qt::ThresholdDither | Qt::AvoidDither);
    // Rounded up to whole padding units: 401 pixels at a raster of 32 are 3208 bits, padded to
    // 3232, so 404 bytes.
    const int zeilenlaenge = (bild.width() * 8 + raster - 1) / raster * raster / 8;
    std::vector<std::uint8_t> daten(static_cast<std::size_t>(zeilenlaenge) *
                                    static_cast<std::size_t>(bild.height()));
    for (int y = 0; y < stufen.height(); ++y) {
        const uchar* zeile = stufen.constScanLine(y);
        for (int x = 0; x < stufen.width(); ++x)
            daten[static_cast<std::size_t>(y * zeilenlaenge + x)] =
                static_cast<std::uint8_t>(farben.pixel[zeile[x]]);
    }

    const xcb_window_t fenster = xcb_generate_id(c);
    // The values must follow the order of their mask bits, background first. The background is the
    // picture's top-left pixel, read before `daten` is moved away below.
    const std::uint32_t werte[] = {daten.front(),
                                   XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_KEY_PRESS |
                                       XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE};
    const auto breite = static_cast<std::uint16_t>(bild.width());
    const auto hoehe = static_cast<std::uint16_t>(bild.height());
    xcb_create_window(c, XCB_COPY_FROM_PARENT, fenster, schirm->root,
                      static_cast<std::int16_t>(ecke.x()), static_cast<std::int16_t>(ecke.y()),
                      breite, hoehe, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, schirm->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, werte);
    // The title is set twice: as Latin-1 for the old property and as UTF-8 for window managers
    // that know the newer one.
    const QByteArray titel = box.windowTitle().toUtf8();
    SetzeText(c, fenster, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, box.windowTitle().toLatin1());
    SetzeText(c, fenster, Atom(c, "_NET_WM_NAME"), Atom(c, "UTF8_STRING"), titel);
    // Two NUL-terminated strings, 5 + 1 + 5 + 1 = 12 bytes; without the length the text would end
    // at the first NUL.
    SetzeText(c, fenster, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, QByteArray("fesko\0Fesko\0", 12));
    // Listing this atom makes the window manager send a message on closing; otherwise it may cut
    // the connection, which all of Qt's windows share.
    const xcb_atom_t schliessen = Atom(c, "WM_DELETE_WINDOW");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, fenster, Atom(c, "WM_PROTOCOLS"), XCB_ATOM_ATOM,
                        32, 1, &schliessen);
    const xcb_atom_t dialog = Atom(c, "_NET_WM_WINDOW_TYPE_DIALOG");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, fenster, Atom(c, "_NET_WM_WINDOW_TYPE"),
                        XCB_ATOM_ATOM, 32, 1, &dialog);
    // Placed by the user's wish (the frame's corner at `ecke`), of fixed size.
    const auto x = static_cast<std::uint32_t>(ecke.x());
    const auto y = static_cast<std::uint32_t>(ecke.y());
    // Equal minimum and maximum forbid resizing. The zeros are fields whose flags are not set.
    const std::uint32_t groessen[18] = {1u | 2u | 16u | 32u |
                                            512u, // position, size, minimum, maximum, gravity
                                        x,
                                        y,
                                        breite,
                                        hoehe,
                                        breite,
                                        hoehe,
                                        breite,
                                        hoehe,
                                        0,
                                        0,
                                        0,
                                        0,
                                        0,
                                        0,
                                        0,
                                        0,
                                        1u}; // north-west: the position is that of the frame
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, fenster, XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, 18, groessen);
    const std::uint32_t wmHinweise[9] = {1 /* input */, 1, 0, 0, 0, 0, 0, 0, 0};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, fenster, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32,
                        9, wmHinweise);
    const xcb_gcontext_t stift = xcb_generate_id(c);
    xcb_create_gc(c, stift, fenster, 0, nullptr);
    // xcb buffers requests, so the flush is needed before waiting. The first expose event is
    // dispatched only inside exec(), after the filter is in place.
    xcb_map_window(c, fenster);
    xcb_flush(c);

    QEventLoop schleife;
    Bildfenster bildfenster(c, fenster, stift, bild.size(), std::move(daten), knopf, schliessen,
                            schirm->root_depth, zeilenlaenge, schleife);
    QCoreApplication::instance()->installNativeEventFilter(&bildfenster);
    schleife.exec();
    QCoreApplication::instance()->removeNativeEventFilter(&bildfenster);

    xcb_free_gc(c, stift);
    xcb_destroy_window(c, fenster);
    // One entry per granted request, even where two wishes got the same pixel, because X counts
    // each allocation separately.
    xcb_free_colors(c, schirm->default_colormap, 0, static_cast<std::uint32_t>(farben.pixel.size()),
                    farben.pixel.data());
    xcb_flush(c);
    return true;
}

#else

// Built without xcb: the box stays untouched and the caller falls back to showing it normally.
bool ZeigeAlsBild(QMessageBox&, QPoint) {
    return false;
}

#endif

} // namespace fesko
