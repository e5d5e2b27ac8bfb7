// Arreglo<QString>: an array of texts kept in two flat buffers.
//
// A work holds a number, a code and a label for each of its points: millions of short texts.
// Kept as one QString each, every slot costs 24 bytes and every text a heap block of its own, so
// opening, copying, deleting and undoing move millions of small objects. Here the characters of
// all texts lie one after the other in one buffer (each preceded by its length) and each slot
// holds the offset of its text there: 4 bytes a slot, a few large blocks in all. Both buffers
// are implicitly shared, so copying the array still costs nothing until one side writes.
//
// A slot holding a whole number written plainly ("1" to "999999999", no sign, no leading zero:
// most point numbers) keeps the number itself and takes no characters.
//
// A text once written is never changed in place: writing a slot appends the new text and points
// the slot at it, so one entry may serve many slots (a code repeated on thousands of points, a
// slot copied to another) and reading never waits on writing. The buffer is compacted when what
// is no longer pointed at outgrows what is.
//
// An array whose slots all hold the null text (the labels of most surveys, an array just sized)
// keeps no slots at all, only their count: its first write builds them.
//
// Reading a slot gives a QString by value. Null and empty texts are told apart, as QString does.
// Writing goes through a reference object (a QString holding the slot's value that writes back
// on assignment), so `a[i] = s`, `a[i] += s`, `a[i].clear()` and `a[i] = b[j]` read as before.
#pragma once

#include <QList>
#include <algorithm>
#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <iterator>
#include <span>
#include <vector>

namespace qlm {

template <>
class Arreglo<QString> {
public:
    class Ref;
    class Vista;
    class Escritura;
    class Lectura;
    class Texto;

    Arreglo() = default;

    bool Dimensionado() const { return dimensionado_; }
    int32_t Limite_Superior() const { return dimensionado_ ? Tamano() - 1 : -1; }
    int32_t Tamano() const { return nulos_ > 0 ? nulos_ : int32_t(ini_.size()); }

    // Sizes the array to 0..ub, every slot a null text. ub = -1 gives a sized empty array.
    void Redim(int32_t ub) {
        if (ub < -1) Lanza_Subindice();
        ini_ = QList<uint32_t>();
        car_ = QList<char16_t>();
        carga_ = 0;
        nulos(ub + 1);
        dimensionado_ = true;
    }

    // Sizes the array to 0..ub keeping the texts that remain; new slots are null.
    void Redim_Preserve(int32_t ub) {
        if (ub < -1) Lanza_Subindice();
        const qsizetype n = qsizetype(ub) + 1;
        dimensionado_ = true;
        if (nulos_ > 0) {
            nulos(int32_t(n));
            return;
        }
        materializa();
        for (qsizetype i = n; i < ini_.size(); ++i) carga_ -= largo_entrada(ini_.at(i));
        ini_.resize(n, kNulo);
        dimensionado_ = true;
        if (ini_.isEmpty()) car_ = QList<char16_t>(), carga_ = 0;
        else compacta_si_conviene();
    }

    // Room for n slots (appending then does not reallocate the slots).
    void Reserva(int32_t n) {
        if (n <= 0) return;
        materializa();
        ini_.reserve(n);
    }
    // Room for n more characters of texts to come.
    void Reserva_Caracteres(qsizetype n) {
        if (n > 0) car_.reserve(car_.size() + n);
    }

    void Erase() {
        ini_ = QList<uint32_t>();
        car_ = QList<char16_t>();
        carga_ = 0;
        nulos_ = 0;
        dimensionado_ = false;
    }

    // The text of slot i.
    QString operator[](int32_t i) const {
        comprueba(i);
        return texto(slot(i));
    }
    Ref operator[](int32_t i);

    // The characters of slot i without a heap copy, for comparing or writing them out: valid
    // until the array is next written. A null text gives a null view.
    Texto Vista_De(int32_t i) const;
    // True when slot i holds a null text.
    bool Es_Nulo(int32_t i) const {
        comprueba(i);
        return slot(i) == kNulo;
    }

    // Writes text s to slot i.
    void Pon(int32_t i, const QString& s) {
        comprueba(i);
        if (s.isNull()) pon_entrada(i, kNulo);
        else pon_vista(i, QStringView(s));
    }
    // Writes the characters of s (not null, even when empty) to slot i.
    void Pon_Vista(int32_t i, QStringView s) {
        comprueba(i);
        pon_vista(i, s);
    }
    // Slot i takes the text of slot j of `o` (this array or another one).
    void Copia_De(int32_t i, const Arreglo& o, int32_t j) {
        comprueba(i);
        o.comprueba(j);
        const uint32_t e = o.slot(j);
        if (!es_entrada(e) || &o == this ||
            (o.car_.constData() == car_.constData() && o.car_.size() <= car_.size() && !car_.isEmpty())) {
            pon_entrada(i, e);
        } else {
            char16_t b[kCifras];
            pon_vista(i, o.vista(e, b));
        }
    }

    // Slot i takes the text slot o[i] held, for i from 1 to o.size() - 1, o[1..] being those slots
    // in another order (o[0] is not read; slot 0 and any slots after keep theirs). Only the slots
    // move: the characters stay where they lie, shared by the slots as they were.
    void Permuta(std::span<const int32_t> o) {
        if (o.size() < 2 || nulos_ > 0) return;
        comprueba(int32_t(o.size() - 1));
        for (size_t i = 1; i < o.size(); ++i) comprueba(o[i]);
        QList<uint32_t> nuevo(ini_);
        uint32_t* d = nuevo.data();
        const uint32_t* v = ini_.constData();
        for (size_t i = 1; i < o.size(); ++i) d[i] = v[o[i]];
        ini_ = std::move(nuevo);
    }
    // Takes out the slots at `quita` (ascending, in range, no repeats); those after them close up
    // in order. Only the slots move: the characters stay in the buffer.
    void Quita(std::span<const int32_t> quita) {
        if (quita.empty()) return;
        for (int32_t i : quita) comprueba(i);
        if (nulos_ > 0) {
            nulos(nulos_ - int32_t(quita.size()));
            return;
        }
        uint32_t* d = ini_.data();
        const qsizetype n = ini_.size();
        qsizetype o = quita[0];
        for (size_t k = 0; k < quita.size(); ++k) {
            carga_ -= largo_entrada(d[quita[k]]);
            const qsizetype fin = k + 1 < quita.size() ? quita[k + 1] : n;
            o = std::copy(d + quita[k] + 1, d + fin, d + o) - d;
        }
        ini_.resize(o);
        compacta_si_conviene();
    }
    // The reverse of Quita: null texts at `abre` (ascending, the slots they will be), the other
    // slots after them moved up in order.
    void Abre(std::span<const int32_t> abre) {
        if (abre.empty()) return;
        dimensionado_ = true;
        if (nulos_ > 0) {
            nulos(nulos_ + int32_t(abre.size()));
            return;
        }
        materializa();
        const qsizetype n = ini_.size(), m = qsizetype(abre.size());
        ini_.resize(n + m);
        uint32_t* d = ini_.data();
        qsizetype fin = n + m;
        for (qsizetype k = m - 1; k >= 0; --k) {
            std::copy_backward(d + abre[k] + 1 - (k + 1), d + fin - (k + 1), d + fin);
            d[abre[k]] = kNulo;
            fin = abre[k];
        }
        dimensionado_ = true;
    }

    // Sizes the array to 0..n (n = claves.size()) and writes slot i, for i from 1 to n, with the
    // text texto(claves[i - 1], b) writes into b (at most 16 characters, its length returned), or
    // a null text where the key is 0 (slot 0 too). Keys run from 0 to kClaves_Texto - 1 (a key
    // outside throws, the array unchanged). For many slots holding texts made of numbers (a
    // cloud's colour codes): each key's text is written once, shared by its slots, on a few
    // threads.
    static constexpr int32_t kClaves_Texto = 1 << 24;
    void Llena_Por_Claves(std::span<const int32_t> claves, qsizetype (*texto)(int32_t clave, char16_t* b));

    // Appends one text after the last slot (sizes a never-sized array).
    void Anade(const QString& s) {
        materializa();
        ini_.append(kNulo);
        dimensionado_ = true;
        if (!s.isNull()) pon_vista(int32_t(ini_.size()) - 1, QStringView(s));
    }
    // Appends the characters of s (not null, even when empty).
    void Anade_Vista(QStringView s) {
        materializa();
        ini_.append(kNulo);
        dimensionado_ = true;
        pon_vista(int32_t(ini_.size()) - 1, s);
    }
    // Appends a slot holding the same text as slot j, sharing its characters.
    void Anade_Repite(int32_t j) {
        comprueba(j);
        if (nulos_ > 0) {
            ++nulos_;
            return;
        }
        const uint32_t o = ini_.at(j);
        ini_.append(o);
        carga_ += largo_entrada(o);
        dimensionado_ = true;
    }

    Vista Datos() const;
    Escritura Datos_Escritura();

    // True when both share the same storage (for tests of copy-on-write), or, keeping no slots,
    // hold as many null texts.
    bool Comparte_Con(const Arreglo& o) const {
        if (nulos_ > 0 || o.nulos_ > 0) return nulos_ == o.nulos_;
        return ini_.constData() == o.ini_.constData() && !ini_.isEmpty();
    }
    // True when the array keeps no slots: it holds null texts alone.
    bool Sin_Casillas() const { return nulos_ > 0; }

    // Characters held for the texts, live or not (for measures and tests of compaction).
    qsizetype Caracteres_Guardados() const { return car_.size(); }

    // Equal when both are sized alike and every slot holds the same characters (a null text
    // equals an empty one, as between QStrings).
    friend bool operator==(const Arreglo& a, const Arreglo& b) {
        if (a.dimensionado_ != b.dimensionado_ || a.Tamano() != b.Tamano()) return false;
        // Two arrays of as many null texts alone (a work without codes or notes) are equal
        // without a walk over their slots.
        if (a.nulos_ > 0 && b.nulos_ > 0) return true;
        if (a.nulos_ == 0 && b.nulos_ == 0 && a.ini_.constData() == b.ini_.constData() &&
            a.car_.constData() == b.car_.constData())
            return true;
        char16_t ba[kCifras], bb[kCifras];
        for (int32_t i = 0; i < a.Tamano(); ++i)
            if (a.vista(a.slot(i), ba) != b.vista(b.slot(i), bb)) return false;
        return true;
    }

private:
    // A slot holds the offset of its entry (below kEntero), a whole number (kEntero + the number)
    // or one of the two marks below.
    static constexpr uint32_t kEntero = 0x80000000u;
    static constexpr uint32_t kNulo = 0xFFFFFFFFu;    // the slot holds a null text
    static constexpr uint32_t kVacio = 0xFFFFFFFEu;   // the slot holds an empty, not null, text
    static constexpr uint32_t kLargoCorto = 0x8000u;  // lengths below take one header character
    static constexpr int kCifras = 9;                 // digits of the largest number kept in a slot

    static bool es_entrada(uint32_t o) { return o < kEntero; }
    // The slot for a whole number written plainly, or 0 when the characters are not one.
    template <class C>
    static uint32_t entero_de(const C* p, qsizetype n) {
        if (n < 1 || n > kCifras || (p[0] == C('0') && n > 1)) return 0;
        uint32_t v = 0;
        for (qsizetype k = 0; k < n; ++k) {
            const uint32_t d = uint32_t(p[k]) - uint32_t('0');
            if (d > 9) return 0;
            v = v * 10 + d;
        }
        return kEntero + v;
    }

    void comprueba(int32_t i) const {
        if (i < 0 || i >= Tamano()) Lanza_Subindice();
    }
    // What slot i holds (checked by the caller).
    uint32_t slot(int32_t i) const { return nulos_ > 0 ? kNulo : ini_.at(i); }
    // n null texts, kept as their count alone (a sized empty array when n is 0).
    void nulos(int32_t n) {
        ini_ = QList<uint32_t>();
        car_ = QList<char16_t>();
        carga_ = 0;
        nulos_ = std::max(n, 0);
    }
    // The slots of an array that keeps only their count, before a write.
    void materializa() {
        if (nulos_ == 0) return;
        ini_ = QList<uint32_t>(qsizetype(nulos_), kNulo);
        nulos_ = 0;
    }
    // The characters of a slot; a number's are written into `b`.
    QStringView vista(uint32_t o, char16_t (&b)[kCifras]) const {
        if (o == kNulo) return QStringView();
        if (o == kVacio) return QStringView(u"", 0);
        if (!es_entrada(o)) {
            uint32_t v = o - kEntero;
            int k = kCifras;
            do {
                b[--k] = char16_t(u'0' + v % 10);
                v /= 10;
            } while (v);
            return QStringView(b + k, kCifras - k);
        }
        const char16_t* p = car_.constData() + o;
        if (p[0] < kLargoCorto) return QStringView(p + 1, qsizetype(p[0]));
        return QStringView(p + 2, (qsizetype(p[0] & 0x7FFF) << 16) | qsizetype(p[1]));
    }
    QString texto(uint32_t o) const {
        if (o == kNulo) return QString();
        char16_t b[kCifras];
        return vista(o, b).toString();
    }
    // Characters an entry takes in the buffer (0 for numbers and the null and empty texts).
    qsizetype largo_entrada(uint32_t o) const {
        if (!es_entrada(o)) return 0;
        const char16_t* p = car_.constData() + o;
        if (p[0] < kLargoCorto) return qsizetype(p[0]) + 1;
        return ((qsizetype(p[0] & 0x7FFF) << 16) | qsizetype(p[1])) + 2;
    }
    void pon_entrada(int32_t i, uint32_t o) {
        if (o == kNulo && nulos_ > 0) return;   // a null over a null
        materializa();
        uint32_t& slot = ini_[i];
        carga_ += largo_entrada(o) - largo_entrada(slot);
        slot = o;
    }
    void pon_vista(int32_t i, QStringView s);
    void compacta_si_conviene() {
        if (nulos_ == 0 && car_.size() > 2 * carga_ + 4096) compacta();
    }
    void compacta();

    QList<uint32_t> ini_;      // per slot: offset of its entry in car_, or kNulo / kVacio
    QList<char16_t> car_;      // entries: length (1 or 2 characters) then the characters
    qsizetype carga_ = 0;      // characters the slots' entries take, counting a shared one per slot
    int32_t nulos_ = 0;        // when above 0, the count of slots, all null texts, and ini_ is empty
    bool dimensionado_ = false;
};

// The characters of one slot, held without a heap copy (a number's digits inside it).
class Arreglo<QString>::Texto {
public:
    operator QStringView() const { return v(); }
    QStringView Vista() const { return v(); }
    bool isNull() const { return !p_ && !n_; }
    friend bool operator==(const Texto& a, QStringView b) { return a.v() == b; }
    friend bool operator==(const Texto& a, const QString& b) { return a.v() == QStringView(b); }

private:
    friend class Arreglo;
    QStringView v() const {
        if (p_) return QStringView(p_, n_);
        return n_ ? QStringView(b_ + kCifras - n_, n_) : QStringView();
    }
    const char16_t* p_ = nullptr;   // null for a number (its digits end b_) and the null text
    qsizetype n_ = 0;
    char16_t b_[kCifras] = {};
};

inline Arreglo<QString>::Texto Arreglo<QString>::Vista_De(int32_t i) const {
    comprueba(i);
    Texto t;
    const uint32_t o = slot(i);
    const QStringView v = vista(o, t.b_);
    t.n_ = v.size();
    if (es_entrada(o) || o == kVacio) t.p_ = v.utf16();
    return t;
}

// Fills an array from Windows-1252 texts in the stored layout (a 16-bit byte count, then the
// bytes), for readers: the array is sized for `cuenta` texts, written in order by Lee and Anade;
// Termina hands the characters to the array. Numbers written plainly are kept as numbers, and a
// short text met lately (a code repeated point after point) shares the earlier entry.
class Arreglo<QString>::Lectura {
public:
    Lectura(Arreglo& a, int32_t cuenta);
    ~Lectura() { Termina(); }
    Lectura(const Lectura&) = delete;
    Lectura& operator=(const Lectura&) = delete;

    // Reads the texts that lie whole between p and fin, up to the count; returns where the next
    // one starts (p when the first is cut by fin).
    const char* Lee(const char* p, const char* fin);
    // The text of the n bytes at p; no bytes give a null text.
    void Anade(const char* p, qsizetype n);
    bool Completa() const { return i_ == cuenta_; }
    // Slots not read stay null. Called by the destructor when not before.
    void Termina();

private:
    static constexpr qsizetype kClave = 24;
    // A short text met lately: its bytes (zero past its end) and where its entry is.
    struct Reciente {
        uint64_t w[3] = {0, 0, 0};
        uint32_t n = 0;            // bytes of the text; 0 marks an unused entry
        uint32_t o = 0;            // its entry in the characters
    };
    uint32_t entrada(const char* p, qsizetype n, const char* fin);
    uint32_t nueva(const char* p, qsizetype n);
    // The slots, made when the first text that is not null is met (those before it null).
    uint32_t* casillas();

    Arreglo& a_;
    uint32_t* slot_ = nullptr;     // the array's slots, written in order; none while every text read is null
    int32_t i_ = 0, cuenta_ = 0;
    QArrayDataPointer<char16_t> car_;   // the characters, handed to the array by Termina
    qsizetype carga_ = 0;
    bool terminada_ = false;
    static constexpr int kBitsRecientes = 10;
    std::array<Reciente, size_t(1) << kBitsRecientes> recientes_{};
};

// A slot to write: holds the slot's text as a QString, and assigning to it writes the slot.
// Other changes to the QString itself would be lost, so those are not offered here.
class Arreglo<QString>::Ref : public QString {
public:
    Ref(Arreglo& a, int32_t i) : QString(std::as_const(a)[i]), a_(&a), i_(i) {}
    Ref(const Ref&) = default;

    Ref& operator=(const Ref& o) {
        a_->Copia_De(i_, *o.a_, o.i_);
        QString::operator=(static_cast<const QString&>(o));
        return *this;
    }
    Ref& operator=(const QString& s) {
        a_->Pon(i_, s);
        QString::operator=(s);
        return *this;
    }
    template <class S>
        requires(!std::is_convertible_v<const S&, const QString&> && std::is_constructible_v<QString, const S&>)
    Ref& operator=(const S& s) {
        return *this = QString(s);
    }
    template <class S>
    Ref& operator+=(const S& s) {
        QString v = *this;
        v += s;
        return *this = v;
    }
    void clear() { *this = QString(); }

    QChar operator[](qsizetype k) const { return QString::at(k); }
    void append(...) = delete;
    void prepend(...) = delete;
    void insert(...) = delete;
    void remove(...) = delete;
    void replace(...) = delete;
    void resize(...) = delete;
    void truncate(...) = delete;
    void chop(...) = delete;
    void fill(...) = delete;
    void setNum(...) = delete;
    void squeeze() = delete;
    QChar* data() = delete;

private:
    Arreglo* a_;
    int32_t i_;
};

inline Arreglo<QString>::Ref Arreglo<QString>::operator[](int32_t i) { return Ref(*this, i); }

// Read-only view of every slot, for kernels: indexed and walked like a span, giving QStrings.
// It views plain QStrings in a row as well (a kernel's tests pass a vector).
class Arreglo<QString>::Vista {
public:
    class iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = QString;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = QString;
        iterator() = default;
        iterator(const Arreglo* a, const QString* s, std::ptrdiff_t i) : a_(a), s_(s), i_(i) {}
        QString operator*() const { return a_ ? (*a_)[int32_t(i_)] : s_[i_]; }
        QString operator[](difference_type k) const { return *(*this + k); }
        iterator& operator++() { return ++i_, *this; }
        iterator operator++(int) { iterator t = *this; ++i_; return t; }
        iterator& operator--() { return --i_, *this; }
        iterator operator--(int) { iterator t = *this; --i_; return t; }
        iterator& operator+=(difference_type k) { return i_ += k, *this; }
        iterator& operator-=(difference_type k) { return i_ -= k, *this; }
        friend iterator operator+(iterator a, difference_type k) { return a += k; }
        friend iterator operator+(difference_type k, iterator a) { return a += k; }
        friend iterator operator-(iterator a, difference_type k) { return a -= k; }
        friend difference_type operator-(const iterator& a, const iterator& b) { return a.i_ - b.i_; }
        friend bool operator==(const iterator& a, const iterator& b) { return a.i_ == b.i_; }
        friend auto operator<=>(const iterator& a, const iterator& b) { return a.i_ <=> b.i_; }

    private:
        const Arreglo* a_ = nullptr;
        const QString* s_ = nullptr;
        std::ptrdiff_t i_ = 0;
    };

    Vista() = default;
    explicit Vista(const Arreglo& a) : a_(&a), n_(size_t(a.Tamano())) {}
    Vista(std::span<const QString> s) : s_(s.data()), n_(s.size()) {}
    Vista(const std::vector<QString>& v) : s_(v.data()), n_(v.size()) {}
    size_t size() const { return n_; }
    bool empty() const { return n_ == 0; }
    QString operator[](size_t i) const {
        if (a_) return (*a_)[int32_t(i)];
        if (i >= n_) Lanza_Subindice();
        return s_[i];
    }
    iterator begin() const { return iterator(a_, s_, 0); }
    iterator end() const { return iterator(a_, s_, std::ptrdiff_t(n_)); }

private:
    const Arreglo* a_ = nullptr;
    const QString* s_ = nullptr;
    size_t n_ = 0;
};

// Texts read by index, whether an array's or plain QStrings in a row.
using Textos_Vista = Arreglo<QString>::Vista;

// Writable view of every slot: indexing gives the slot to write.
class Arreglo<QString>::Escritura {
public:
    // Walks the slots to write (std::copy into them, for one).
    class iterator {
    public:
        using iterator_category = std::output_iterator_tag;
        using value_type = void;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = Ref;
        iterator(Arreglo* a, int32_t i) : a_(a), i_(i) {}
        Ref operator*() const { return (*a_)[i_]; }
        iterator& operator++() { return ++i_, *this; }
        iterator operator++(int) { iterator t = *this; ++i_; return t; }
        friend bool operator==(const iterator& a, const iterator& b) { return a.i_ == b.i_; }

    private:
        Arreglo* a_;
        int32_t i_;
    };

    explicit Escritura(Arreglo& a) : a_(&a) {}
    size_t size() const { return size_t(a_->Tamano()); }
    bool empty() const { return a_->Tamano() == 0; }
    Ref operator[](size_t i) const { return (*a_)[int32_t(i)]; }
    iterator begin() const { return iterator(a_, 0); }
    iterator end() const { return iterator(a_, a_->Tamano()); }

private:
    Arreglo* a_;
};

inline Arreglo<QString>::Vista Arreglo<QString>::Datos() const { return Vista(*this); }
inline Arreglo<QString>::Escritura Arreglo<QString>::Datos_Escritura() {
    materializa();
    ini_.detach();
    car_.detach();
    return Escritura(*this);
}

} // namespace qlm
