<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>HelpWindow</name>
    <message>
        <source>верхняя панель</source>
        <translation>upper panel</translation>
    </message>
    <message>
        <source>нижняя панель</source>
        <translation>lower panel</translation>
    </message>
    <message>
        <source>%1 — %2 (%3)</source>
        <translation>%1 — %2 (%3)</translation>
    </message>
    <message>
        <source>Справка — Vestrel</source>
        <translation>Vestrel help</translation>
    </message>
    <message>
        <source>Vestrel выписывает тождества гиперболических функций точным преобразованием текста, ничего не вычисляя численно, и рисует каждое дробью на панели формулы.</source>
        <translation>Vestrel writes out identities of the hyperbolic functions by exact text rewriting, with nothing evaluated numerically, and draws each as a fraction on a formula panel.</translation>
    </message>
    <message>
        <source>sh, ch, th и cth — синус, косинус, тангенс и котангенс гиперболические: sinh, cosh, tanh и coth.</source>
        <translation>sh, ch, th and cth are the hyperbolic sine, cosine, tangent and cotangent: sinh, cosh, tanh and coth.</translation>
    </message>
    <message>
        <source>В поле «%1» — число множителей n, от 1 до %2. Кнопки sh и ch рисуют произведение sh(x1)·…·sh(xn) или ch(x1)·…·ch(xn) как 1/2^(n−1), умноженное на сумму 2^(n−1) функций от сумм аргументов со знаками; th и cth рисуют произведение двух th или cth как частное сумм. Полоса прокрутки, а также колесо мыши над панелью, сдвигает формулу вбок.</source>
        <translation>The field “%1” takes the number of factors n, from 1 to %2. The buttons sh and ch draw the product sh(x1)·…·sh(xn) or ch(x1)·…·ch(xn) as 1/2^(n−1) times a sum of 2^(n−1) functions of signed sums of the arguments; th and cth draw the product of two th or cth as a quotient of sums. The scroll bar, and the mouse wheel over the panel, move the formula sideways.</translation>
    </message>
    <message>
        <source>В поле «%1» — показатель n, от 1 до %2. Кнопки «%3» и «%4» рисуют sh^n(x) или ch^n(x) как сумму функций от кратных x с биномиальными коэффициентами.</source>
        <translation>The field “%1” takes the exponent n, from 1 to %2. The buttons “%3” and “%4” draw sh^n(x) or ch^n(x) as a sum of functions of multiples of x with binomial coefficients.</translation>
    </message>
    <message>
        <source>Клавиатура</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>Tab обходит полосу прокрутки, поля, кнопки и адрес сайта; Enter или пробел нажимает кнопку в фокусе; стрелки сдвигают полосу прокрутки в фокусе на шаг. F1 открывает эту справку, Esc закрывает её.</source>
        <translation>Tab goes round the scroll bar, the fields, the buttons and the web address; Enter or Space presses the focused button; the arrow keys move the focused scroll bar one step. F1 opens this help, Esc closes it.</translation>
    </message>
    <message>
        <source>Копирование формулы</source>
        <translation>Copying a formula</translation>
    </message>
    <message>
        <source>В числовом поле Ctrl+C копирует выделенный текст поля; без выделения — формулу верхней панели.</source>
        <translation>In a number field Ctrl+C copies the field&apos;s selected text; with nothing selected, the upper panel&apos;s formula.</translation>
    </message>
    <message>
        <source>Команда vestrel-formula печатает те же формулы в терминале — текстом, в LaTeX, MathML, Unicode, C или Python, степени до 64 и произведения до 16 множителей — и проверяет их численно, например: vestrel-formula power sh 4 --latex. Подробнее: man vestrel-formula.</source>
        <translation>The command vestrel-formula prints the same formulas in a terminal, as text, LaTeX, MathML, Unicode, C or Python, powers to 64 and products to 16 factors, and checks them numerically, for example: vestrel-formula power sh 4 --latex. More: man vestrel-formula.</translation>
    </message>
    <message>
        <source>Поле исправляет себя после каждого изменения: число больше предела становится пределом; ноль, отрицательное число или текст, который не число, — единицей; пустое поле остаётся пустым, и кнопки тогда ничего не делают. Набранный с клавиатуры знак «-» сам по себе уже становится 1, поэтому набор -3 даёт 13, которое затем обрезается до предела.</source>
        <translation>A field corrects itself after every change: a number above the limit becomes the limit; zero, a negative number or text that is no number becomes 1; an empty field stays empty, and the buttons then do nothing. Typed key by key, a “-” alone already becomes 1, so typing -3 gives 13, which is then cut to the limit.</translation>
    </message>
    <message>
        <source>Правый щелчок по панели открывает её меню. Пункты «как текст», «как LaTeX» и «как MathML» копируют всю формулу панели, а не только видимую часть; пункты «тождество» — всё тождество, левую часть = правую: выкладкой LaTeX, разбитой на строки по ширине страницы, и одним элементом MathML. Клавиша меню открывает меню панели того раздела, где фокус. Те же команды с клавиатуры в любом месте окна:</source>
        <translation>A right click on a panel opens its menu. The items “as text”, “as LaTeX” and “as MathML” copy the panel&apos;s whole formula, not only the part in view; the “identity” items copy the whole identity, left side = right side: as a LaTeX display broken into lines that fit a page, and as one MathML element. The menu key opens the menu of the panel of the section that has the focus. The same from the keyboard, anywhere in the window:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>                       Произведение гиперболических функций.                      </source>
        <translation>Products of hyperbolic functions.</translation>
    </message>
    <message>
        <source>(синус гиперболический, косинус гиперболический, тангенс гиперболический, котангенс гиперболический.)</source>
        <translation>(hyperbolic sine, hyperbolic cosine, hyperbolic tangent, hyperbolic cotangent.)</translation>
    </message>
    <message>
        <source>число функций</source>
        <translation>factors</translation>
    </message>
    <message>
        <source>                             Степени гиперболических функций.                            </source>
        <translation>Powers of hyperbolic functions.</translation>
    </message>
    <message>
        <source>(синус гиперболический, косинус гиперболический)</source>
        <translation>(hyperbolic sine, hyperbolic cosine)</translation>
    </message>
    <message>
        <source>степень функции</source>
        <translation>exponent</translation>
    </message>
    <message>
        <source>администратор сайта:</source>
        <translation>site administrator:</translation>
    </message>
    <message>
        <source>синус гиперболический</source>
        <translation>hyperbolic sine</translation>
    </message>
    <message>
        <source>косинус гиперболический</source>
        <translation>hyperbolic cosine</translation>
    </message>
    <message>
        <source>произведение гиперболических функций</source>
        <translation>product of hyperbolic functions</translation>
    </message>
    <message>
        <source>степень гиперболической функции</source>
        <translation>power of a hyperbolic function</translation>
    </message>
    <message>
        <source>сдвиг формулы</source>
        <translation>formula shift</translation>
    </message>
    <message>
        <source>адрес сайта</source>
        <translation>web address</translation>
    </message>
    <message>
        <source>тангенс гиперболический</source>
        <translation>hyperbolic tangent</translation>
    </message>
    <message>
        <source>котангенс гиперболический</source>
        <translation>hyperbolic cotangent</translation>
    </message>
    <message>
        <source>Копировать как текст</source>
        <translation>Copy as text</translation>
    </message>
    <message>
        <source>Копировать как LaTeX</source>
        <translation>Copy as LaTeX</translation>
    </message>
    <message>
        <source>Копировать как MathML</source>
        <translation>Copy as MathML</translation>
    </message>
    <message>
        <source>Vestrel (справочник по математике для инженеров)</source>
        <translation>Vestrel (a mathematics reference for engineers)</translation>
    </message>
    <message>
        <source>Копировать тождество как LaTeX</source>
        <translation>Copy the identity as LaTeX</translation>
    </message>
    <message>
        <source>Копировать тождество как MathML</source>
        <translation>Copy the identity as MathML</translation>
    </message>
</context>
</TS>
