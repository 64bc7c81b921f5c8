# cmake -DINPUT=<file> -DOUTPUT=<header> -DNAME=<constant> -P file_digest.cmake
# Writes a header defining NAME as the SHA-256 digest of INPUT, in lower-case hex.
file(SHA256 "${INPUT}" digest)
file(WRITE "${OUTPUT}" "// Made at build time from ${INPUT}.\n#pragma once\n\ninline constexpr char ${NAME}[] = \"${digest}\";\n")
