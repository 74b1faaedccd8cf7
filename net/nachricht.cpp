/*
 * Turns duel messages into bytes and back, and copies a game's rules out of the settings and into
 * them. Schreibe checks a message, appends its fields and fills in the length in front last. In
 * the other direction Fuettere collects bytes in puffer_ until a body is complete and hands it to
 * Lies, which reads it through a Cursor and queues the result in fertig_ for Naechste. NameGueltig
 * and RegelnGueltig serve both directions, so writer and reader agree on names and rules. The
 * first fault sets fehler_, after which Fuettere takes no more bytes.
 */
#include "net/nachricht.h"

#include "net/namen.h"
#include "rules/wiesen.h"
#include "rules/wiesennummer.h"

#include <QtGlobal>

#include <bit>

namespace fesko {

namespace {

// The body of a message, read field by field; any read past its end or any
// field out of range makes the whole message bad.
class Cursor {
public:
    // Keeps the pointer without copying, so the bytes must stay in place while the cursor reads.
    Cursor(const std::uint8_t* p, std::size_t n) : p_(p), n_(n) {}

    bool U8(std::uint8_t& v) {
        if (i_ + 1 > n_)
            return false;
        v = p_[i_++];
        return true;
    }
    bool U16(std::uint16_t& v) {
        if (i_ + 2 > n_)
            return false;
        // Big-endian: the bytes 0x02 0x09 give 2 * 256 + 9 = 521.
        v = static_cast<std::uint16_t>(p_[i_] << 8 | p_[i_ + 1]);
        i_ += 2;
        return true;
    }
    bool U32(std::uint32_t& v) {
        if (i_ + 4 > n_)
            return false;
        // The first byte is widened to unsigned before its shift; as a promoted int, a value of
        // 0x80 or more would be shifted into the sign bit.
        v = static_cast<std::uint32_t>(p_[i_]) << 24 |
            static_cast<std::uint32_t>(p_[i_ + 1]) << 16 |
            static_cast<std::uint32_t>(p_[i_ + 2]) << 8 | p_[i_ + 3];
        i_ += 4;
        return true;
    }
    // A string with a one-byte length of at most `max` bytes.
    bool Text(std::string& s, std::size_t max) {
        // `max` is checked apart from the bytes left, so a length the body could hold still fails
        // when the field does not allow it.
        std::uint8_t laenge = 0;
        if (!U8(laenge) || laenge > max || i_ + laenge > n_)
            return false;
        s.assign(reinterpret_cast<const char*>(p_ + i_), laenge);
        i_ += laenge;
        return true;
    }
    // Lies asks this after the last field, so bytes left over behind a known layout make the
    // message bad too.
    bool AmEnde() const { return i_ == n_; }

private:
    const std::uint8_t* p_;
    std::size_t n_;
    std::size_t i_ = 0;
};

constexpr std::size_t MaxProgrammName = 16;
constexpr std::size_t MaxNameBytes = NamenMaxBytes;

void U16(std::vector<std::uint8_t>& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v >> 8));
    b.push_back(static_cast<std::uint8_t>(v));
}

void U32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8)
        b.push_back(static_cast<std::uint8_t>(v >> s));
}

// The length goes out as one byte, so `s` may have at most 255 bytes; Schreibe checks the names
// and the program name before it calls this.
void Text(std::vector<std::uint8_t>& b, const std::string& s) {
    b.push_back(static_cast<std::uint8_t>(s.size()));
    b.insert(b.end(), s.begin(), s.end());
}

const char* ArtName(Art a) {
    switch (a) {
    case Art::Hallo:
        return QT_TRANSLATE_NOOP("fesko::Leser", "Begrüßung");
    case Art::Regeln:
        return QT_TRANSLATE_NOOP("fesko::Leser", "Spielregeln");
    case Art::Zug:
        return QT_TRANSLATE_NOOP("fesko::Leser", "Zug");
    case Art::Antwort:
        return QT_TRANSLATE_NOOP("fesko::Leser", "Antwort");
    case Art::RevancheAngebot:
        return QT_TRANSLATE_NOOP("fesko::Leser", "Angebot eines neuen Spiels");
    case Art::RevancheAntwort:
        return QT_TRANSLATE_NOOP("fesko::Leser", "Antwort auf ein neues Spiel");
    case Art::Herzschlag:
        return QT_TRANSLATE_NOOP("fesko::Leser", "Lebenszeichen");
    case Art::Tschuess:
        return QT_TRANSLATE_NOOP("fesko::Leser", "Abschied");
    case Art::Aufgenommen:
        return QT_TRANSLATE_NOOP("fesko::Leser", "Zusage");
    case Art::Besetzt:
        return QT_TRANSLATE_NOOP("fesko::Leser", "Besetztmeldung");
    }
    return "?";
}

} // namespace

bool NameGueltig(const std::string& name) {
    if (name.empty() || name.size() > MaxNameBytes)
        return false;
    for (std::size_t i = 0; i < name.size();) {
        const auto b = static_cast<unsigned char>(name[i]);
        std::size_t n = 0;
        std::uint32_t cp = 0;
        // The high bits of the first byte tell how many bytes the character takes; its low bits
        // begin the code point. A continuation byte (0x80 to 0xbf) in this place matches none of
        // the cases and fails.
        if (b < 0x80) {
            n = 1;
            cp = b;
        } else if ((b & 0xe0) == 0xc0) {
            n = 2;
            cp = b & 0x1fu;
        } else if ((b & 0xf0) == 0xe0) {
            n = 3;
            cp = b & 0x0fu;
        } else if ((b & 0xf8) == 0xf0) {
            n = 4;
            cp = b & 0x07u;
        } else {
            return false;
        }
        // The name ends in the middle of a character; without this check the loop below would read
        // past its end.
        if (i + n > name.size())
            return false;
        for (std::size_t k = 1; k < n; ++k) {
            const auto f = static_cast<unsigned char>(name[i + k]);
            if ((f & 0xc0) != 0x80)
                return false;
            // Six more bits per byte: "ü" is 0xc3 0xbc, so 0x03 << 6 | 0x3c gives 0xfc.
            cp = cp << 6 | (f & 0x3fu);
        }
        // Overlong forms, surrogates and values beyond Unicode are not UTF-8.
        static constexpr std::uint32_t kleinste[] = {0, 0, 0x80, 0x800, 0x10000};
        // `kleinste` is indexed by the byte count: 0xc0 0x80 decodes to 0, below the 0x80 that two
        // bytes must at least reach, and fails.
        if (cp < kleinste[n] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff))
            return false;
        // Control characters are refused in both ranges, below 0x20 (line feed and tab among them)
        // and from 0x7f to 0x9f.
        if (cp < 0x20 || (cp >= 0x7f && cp < 0xa0))
            return false;
        i += n;
    }
    // Counted the way the options and the dialog count it.
    const QString text = QString::fromStdString(name);
    // Shortening leaves a name within the limits unchanged, so a difference means that it has too
    // many characters.
    return NameGekuerzt(text) == text;
}

Nachricht Nachricht::Hallo(std::string name, std::uint16_t version, std::string programm) {
    Nachricht n;
    n.art = Art::Hallo;
    n.name = std::move(name);
    n.version = version;
    n.programm = std::move(programm);
    return n;
}

Nachricht Nachricht::Regeln(Spielregeln r) {
    Nachricht n;
    n.art = Art::Regeln;
    n.regeln = std::move(r);
    return n;
}

// The cast keeps the low eight bits and comes before the range check in Schreibe: 257 would pass
// there as colour 1. The caller must hand in a real colour.
Nachricht Nachricht::Zug(int farbe) {
    Nachricht n;
    n.art = Art::Zug;
    n.farbe = static_cast<std::uint8_t>(farbe);
    return n;
}

Nachricht Nachricht::Frageantwort(Antwort a) {
    Nachricht n;
    n.art = Art::Antwort;
    n.antwort = a;
    return n;
}

Nachricht Nachricht::Revanche() {
    Nachricht n;
    n.art = Art::RevancheAngebot;
    return n;
}

Nachricht Nachricht::Revancheantwort(bool ja) {
    Nachricht n;
    n.art = Art::RevancheAntwort;
    n.ja = ja;
    return n;
}

// A default-constructed message is already a heartbeat, see the initial value of `art`.
Nachricht Nachricht::Herzschlag() {
    return Nachricht{};
}

Nachricht Nachricht::Tschuess() {
    Nachricht n;
    n.art = Art::Tschuess;
    return n;
}

Nachricht Nachricht::Aufnahme() {
    Nachricht n;
    n.art = Art::Aufgenommen;
    return n;
}

Nachricht Nachricht::Besetztmeldung() {
    Nachricht n;
    n.art = Art::Besetzt;
    return n;
}

Spielregeln RegelnAus(const Einstellungen& e, std::uint32_t nummer) {
    Spielregeln r;
    r.wiese = e.Wiese;
    r.startPos = e.StartPos;
    // Cleared first, because the default 0xff stands for all eight bits set and the loop can only
    // add bits.
    r.farben = 0;
    // BlumenAktiv is indexed by the colour, counted from 1, while the bits count from 0: colours 1
    // and 3 alone give 1 | 4 = 5.
    for (int c = 1; c <= FarbenGesamt; ++c)
        if (e.BlumenAktiv[static_cast<std::size_t>(c)] == 1)
            r.farben = static_cast<std::uint8_t>(r.farben | 1u << (c - 1));
    r.vorzeitig = e.VorzeitigErlaubt;
    r.nummer = nummer;
    r.name1 = e.Name1;
    r.name2 = e.Name2;
    return r;
}

void UebernimmRegeln(const Spielregeln& r, Einstellungen& e) {
    e.Wiese = r.wiese;
    e.StartPos = r.startPos;
    for (int c = 1; c <= FarbenGesamt; ++c)
        e.BlumenAktiv[static_cast<std::size_t>(c)] = (r.farben >> (c - 1)) & 1u;
    // The number of colours is not sent but counted from the bits, so it cannot contradict the
    // colours set above: 0xff gives 8.
    e.FarbZahl = static_cast<std::uint8_t>(std::popcount(r.farben));
    e.VorzeitigErlaubt = r.vorzeitig;
    e.Gegner = 1;
    e.Name1 = r.name1;
    e.Name2 = r.name2;
}

// Schreibe asks this before sending and Lies after reading, so a rule changed here changes what
// both sides accept.
bool RegelnGueltig(const Spielregeln& r) {
    return r.wiese >= 1 && r.wiese <= WiesenZahl && r.startPos <= 2 &&
           std::popcount(r.farben) >= MindestFarben && r.vorzeitig <= 1 &&
           r.nummer >= WiesenNummerMin && r.nummer <= WiesenNummerMax && NameGueltig(r.name1) &&
           NameGueltig(r.name2);
}

std::vector<std::uint8_t> Schreibe(const Nachricht& n) {
    // The first two bytes hold the place of the length, which is known only once the fields are
    // appended.
    std::vector<std::uint8_t> b{0, 0, static_cast<std::uint8_t>(n.art)};
    switch (n.art) {
    case Art::Hallo:
        // The same limits as in Lies; they also keep both lengths within the one byte that Text
        // writes.
        if (n.programm.size() > MaxProgrammName || !NameGueltig(n.name))
            return {};
        Text(b, n.programm);
        U16(b, n.version);
        Text(b, n.name);
        break;
    case Art::Regeln:
        if (!RegelnGueltig(n.regeln))
            return {};
        b.push_back(n.regeln.wiese);
        b.push_back(n.regeln.startPos);
        b.push_back(n.regeln.farben);
        b.push_back(n.regeln.vorzeitig);
        U32(b, n.regeln.nummer);
        Text(b, n.regeln.name1);
        Text(b, n.regeln.name2);
        break;
    case Art::Zug:
        if (n.farbe < 1 || n.farbe > FarbenGesamt)
            return {};
        b.push_back(n.farbe);
        break;
    case Art::Antwort:
        b.push_back(static_cast<std::uint8_t>(n.antwort));
        break;
    case Art::RevancheAntwort:
        b.push_back(n.ja ? 1 : 0);
        break;
    case Art::RevancheAngebot:
    case Art::Herzschlag:
    case Art::Tschuess:
    case Art::Aufgenommen:
    case Art::Besetzt:
        break;
    // Reached by a value of `art` that is none of the enumerators, which a cast can produce.
    default:
        return {};
    }
    // The length counts the kind byte but not itself: a move with colour 5 has four bytes in `b`,
    // so it goes out as 00 02 03 05.
    const std::size_t laenge = b.size() - 2;
    b[0] = static_cast<std::uint8_t>(laenge >> 8);
    b[1] = static_cast<std::uint8_t>(laenge);
    return b;
}

bool Leser::Fuettere(const std::uint8_t* daten, std::size_t laenge) {
    // Going byte by byte lets one chunk hold several messages, or a message span several chunks.
    // The loop ends at the first fault and leaves the rest of the chunk unread.
    for (std::size_t i = 0; i < laenge && !Kaputt(); ++i) {
        puffer_.push_back(daten[i]);
        if (puffer_.size() < 2)
            continue;
        // Judged as soon as the second byte is in, so a length that is too large fails before any
        // of its body is stored.
        const std::size_t koerper = static_cast<std::size_t>(puffer_[0]) << 8 | puffer_[1];
        // Lies needs at least the kind byte: it reads body[0] and subtracts 1 from the unsigned
        // length, which would wrap around at 0.
        if (koerper == 0) {
            Scheitere(QT_TRANSLATE_NOOP("fesko::Leser", "leere Nachricht"));
        } else if (koerper > MaxNachricht) {
            Scheitere(
                QT_TRANSLATE_NOOP("fesko::Leser", "Nachricht zu lang (%1 Bytes, erlaubt sind %2)"),
                {std::to_string(koerper), std::to_string(MaxNachricht)});
        } else if (puffer_.size() == 2 + koerper) {
            // With 64 messages waiting, the next complete one is a fault. Naechste cannot run
            // during this call, so a single chunk with 65 messages fails even if the queue was
            // empty before.
            if (fertig_.size() >= MaxWartend)
                Scheitere(QT_TRANSLATE_NOOP("fesko::Leser", "zu viele Nachrichten auf einmal"));
            else
                Lies(puffer_.data() + 2, koerper);
            puffer_.clear();
        }
    }
    return !Kaputt();
}

// Only the pointer to `muster` is kept, so it must be a literal or live as long as the reader. It
// must not be empty either, since Kaputt() goes by whether fehler_ has text.
void Leser::Scheitere(const char* muster, std::vector<std::string> werte) {
    muster_ = muster;
    werte_ = std::move(werte);
    // The German text: each %n replaced by its value.
    fehler_.clear();
    for (const char* p = muster; *p; ++p) {
        // %1 takes the first value, so 600 and 528 turn "(%1 Bytes, erlaubt sind %2)" into "(600
        // Bytes, erlaubt sind 528)". A placeholder without a value stays as it is, and inserted
        // values are not searched for placeholders again.
        if (p[0] == '%' && p[1] >= '1' && p[1] <= '9' &&
            static_cast<std::size_t>(p[1] - '1') < werte_.size()) {
            fehler_ += werte_[static_cast<std::size_t>(p[1] - '1')];
            ++p;
        } else {
            fehler_ += *p;
        }
    }
}

bool Leser::Lies(const std::uint8_t* body, std::size_t laenge) {
    // The cursor starts behind the kind byte. It points into puffer_, which Fuettere clears only
    // after this call.
    Cursor c(body + 1, laenge - 1);
    Nachricht n;
    // The enum has a fixed underlying type, so it can hold any byte; unknown kinds end in the
    // default branch.
    n.art = static_cast<Art>(body[0]);
    bool gut = true;
    switch (n.art) {
    case Art::Hallo:
        // The order of the reads is the order on the wire, and && stops at the first field that
        // fails.
        gut = c.Text(n.programm, MaxProgrammName) && c.U16(n.version) &&
              c.Text(n.name, MaxNameBytes) && NameGueltig(n.name);
        break;
    case Art::Regeln:
        gut = c.U8(n.regeln.wiese) && c.U8(n.regeln.startPos) && c.U8(n.regeln.farben) &&
              c.U8(n.regeln.vorzeitig) && c.U32(n.regeln.nummer) &&
              c.Text(n.regeln.name1, MaxNameBytes) && c.Text(n.regeln.name2, MaxNameBytes) &&
              RegelnGueltig(n.regeln);
        break;
    case Art::Zug:
        gut = c.U8(n.farbe) && n.farbe >= 1 && n.farbe <= FarbenGesamt;
        break;
    case Art::Antwort: {
        std::uint8_t a = 0;
        gut = c.U8(a) && a <= static_cast<std::uint8_t>(Antwort::Geschlossen);
        n.antwort = static_cast<Antwort>(a);
        break;
    }
    case Art::RevancheAntwort: {
        std::uint8_t a = 0;
        // Other values than 0 and 1 are a fault and do not count as yes.
        gut = c.U8(a) && a <= 1;
        n.ja = a == 1;
        break;
    }
    // These kinds have no fields, so the check behind the switch demands a body of exactly one
    // byte.
    case Art::RevancheAngebot:
    case Art::Herzschlag:
    case Art::Tschuess:
    case Art::Aufgenommen:
    case Art::Besetzt:
        break;
    default:
        Scheitere(QT_TRANSLATE_NOOP("fesko::Leser", "unbekannte Nachricht (Art %1)"),
                  {std::to_string(body[0])});
        return false;
    }
    if (!gut || !c.AmEnde()) {
        Scheitere(QT_TRANSLATE_NOOP("fesko::Leser", "fehlerhafte Nachricht (%1)"),
                  {ArtName(n.art)});
        return false;
    }
    fertig_.push_back(std::move(n));
    return true;
}

// Messages completed before a fault stay in the queue and can still be taken afterwards.
std::optional<Nachricht> Leser::Naechste() {
    if (fertig_.empty())
        return std::nullopt;
    Nachricht n = std::move(fertig_.front());
    fertig_.pop_front();
    return n;
}

} // namespace fesko
