// The item buttons of the drop-down (`IcoM`) and of the sub-item bar (`IcoB`): picture, caption
// and shortcut, a highlight, and the events of the pointer entering, leaving and releasing the
// left button over it (with the button's key). A kind-7 item is drawn as a gap line and raises
// no press.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>

namespace qlm {

class Boton_Menu : public QWidget {
    Q_OBJECT
public:
    Boton_Menu(int indice, QWidget* padre);

    // Sets the button up: kind, the key it raises, caption, locked (kept for the interface),
    // picture and shortcut text.
    void Prop(int16_t tipo, const QString& clave, const QString& texto, bool fijo = true,
              const QImage& imagen = QImage(), const QString& tecla = QString());
    void senalaSi();
    void senalaNo();
    // 1 shows it pressed, 0 released.
    void Fija(int16_t valor);
    bool Senalado() const { return senalado_; }
    int Indice() const { return indice_; }
    QString Texto() const { return texto_; }
    QString Tecla() const { return tecla_; }

    int32_t AnchoB = 0;                    // width, twips
    QString Infomacion;                    // the key
    int16_t Tipo = 0;

    QSize sizeHint() const override;

signals:
    void Dentro(int indice);
    void Fuera(int indice);
    void Tocado(int indice, const QString& clave);

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    int indice_;
    QString texto_, tecla_;
    QImage imagen_;
    bool senalado_ = false, fijado_ = false;
};

} // namespace qlm
