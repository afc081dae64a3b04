"""The parts of a Windows program's file (PE) that our checks read: its sections and the
tables its data directories point to."""

import struct

EXPORTS, IMPORTS, RESOURCES = 0, 1, 2  # data directory indices


class PeImage:
    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = f.read()
        pe = struct.unpack_from("<I", self.data, 0x3C)[0]
        if self.data[pe:pe + 4] != b"PE\0\0":
            raise ValueError(f"{path} is not a PE file")
        sections, optional_size = struct.unpack_from("<H", self.data, pe + 6)[0], \
            struct.unpack_from("<H", self.data, pe + 20)[0]
        optional = pe + 24
        self.is_64bit = struct.unpack_from("<H", self.data, optional)[0] == 0x20B
        self._directories = optional + (112 if self.is_64bit else 96)
        table = optional + optional_size
        self._spans = []
        self.sections = []  # (name, size in memory, size in the file)
        for i in range(sections):
            name, vsize, vaddr, rawsize, rawptr = struct.unpack_from("<8sIIII", self.data, table + 40 * i)
            self._spans.append((vaddr, max(vsize, rawsize), rawptr))
            self.sections.append((name.rstrip(b"\0").decode("ascii"), vsize, rawsize))

    def directory(self, index):
        """(rva, size) of a data directory."""
        return struct.unpack_from("<II", self.data, self._directories + 8 * index)

    def offset(self, rva):
        for vaddr, size, rawptr in self._spans:
            if vaddr <= rva < vaddr + size:
                return rva - vaddr + rawptr
        raise ValueError("rva outside every section")

    def text(self, rva):
        """The zero-terminated ASCII text at rva."""
        start = self.offset(rva)
        return self.data[start:self.data.index(b"\0", start)].decode("ascii")

    def imports(self):
        """{(dll in lower case, function name or '#ordinal')} of the import table."""
        found = set()
        descriptor = self.offset(self.directory(IMPORTS)[0])
        thunk_format, ordinal_flag = ("<Q", 1 << 63) if self.is_64bit else ("<I", 1 << 31)
        thunk_size = struct.calcsize(thunk_format)
        while True:
            lookup, _, _, name, first_thunk = struct.unpack_from("<IIIII", self.data, descriptor)
            if name == 0:
                return found
            dll = self.text(name).lower()
            thunk = self.offset(lookup or first_thunk)
            while True:
                value = struct.unpack_from(thunk_format, self.data, thunk)[0]
                if value == 0:
                    break
                found.add((dll, f"#{value & 0xFFFF}" if value & ordinal_flag else self.text((value & 0x7FFFFFFF) + 2)))
                thunk += thunk_size
            descriptor += 20
