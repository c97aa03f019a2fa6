/* vestrel-formula's floor for one case: the least any program that prints this output costs.
 * It holds the output byte for byte, embedded with .incbin from the file that
 * bench/make-formula-floor.sh wrote (VESTREL_FLOOR_BYTES names it), and writes it in one
 * write(); it calls nothing but libc and is built with vestrel-formula's flags. */
#include <unistd.h>

__asm__(".section .rodata\n"
        "floor_begin:\n"
        ".incbin \"" VESTREL_FLOOR_BYTES "\"\n"
        "floor_end:\n"
        ".previous\n");
extern const char floor_begin[] __asm__("floor_begin");
extern const char floor_end[] __asm__("floor_end");

int main(void) {
    const size_t size = (size_t)(floor_end - floor_begin);
    return write(1, floor_begin, size) == (ssize_t)size ? 0 : 1;
}
