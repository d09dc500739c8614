# The hardening Debian builds its packages with: stack protector, fortified C library calls
# (they need an optimised build), and relocations read-only after start with every symbol bound
# at load time. Position-independent executables are the compiler's default there.
add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security
                    $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
add_link_options(-Wl,-z,relro -Wl,-z,now)
