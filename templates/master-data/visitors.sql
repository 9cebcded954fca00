-- ============================================================================
-- VISITORS TABLE TEMPLATE
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Master data pengunjung kantor atau instansi: identitas (KTP,
--              SIM, paspor), kontak, asal instansi dan status daftar hitam,
--              dipakai ulang oleh buku tamu pada setiap kunjungan.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel visitors dan diam-diam
--              menghapus foreign key (dan view) tabel lain yang merujuk ke
--              visitors: di katalog ini 1 foreign key, di tabel guest_book.
--              Skrip ini tidak membuatnya kembali. Di database berisi data,
--              jangan jalankan ulang skrip ini; ubah tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================

-- Drop tables if exists
DROP TABLE IF EXISTS visitors CASCADE;

-- ============================================================================
-- MASTER TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: visitors
-- Description: Satu baris per orang yang pernah atau akan berkunjung
-- ----------------------------------------------------------------------------
CREATE TABLE visitors (
    visitor_id        VARCHAR(36) PRIMARY KEY,
    visitor_code      VARCHAR(20) NOT NULL,
    full_name         VARCHAR(100) NOT NULL,
    gender            VARCHAR(10),
    id_type           VARCHAR(20) NOT NULL DEFAULT 'ktp',
    id_number         VARCHAR(20),
    phone             VARCHAR(20),
    email             VARCHAR(100),
    organization_name VARCHAR(100),
    is_blacklisted    BOOLEAN NOT NULL DEFAULT FALSE,
    blacklist_reason  VARCHAR(500),
    is_active         BOOLEAN NOT NULL DEFAULT TRUE,
    created_at        TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by        VARCHAR(70),
    updated_at        TIMESTAMP,
    updated_by        VARCHAR(70),

    CONSTRAINT uq_visitors_code UNIQUE (visitor_code),
    CONSTRAINT chk_visitors_gender CHECK (gender IN ('male', 'female')),
    CONSTRAINT chk_visitors_id_type CHECK (id_type IN ('ktp', 'sim', 'passport', 'kitas', 'other'))
);

CREATE INDEX idx_visitors_name ON visitors(full_name);
CREATE INDEX idx_visitors_id_number ON visitors(id_number);
CREATE INDEX idx_visitors_organization ON visitors(organization_name);
CREATE INDEX idx_visitors_phone ON visitors(phone);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama:
--   visitor_code      : kode pengunjung, unik, format VIS-NNNN; tercetak di
--                       kartu tamu dan QR undangan
--   gender            : male atau female; kosong bila tidak dicatat
--   id_type           : jenis identitas yang ditunjukkan: ktp, sim,
--                       passport (tamu asing), kitas (izin tinggal terbatas
--                       WNA), other (kartu pelajar, kartu pegawai)
--   id_number         : nomor identitas (NIK 16 digit untuk KTP); dipakai
--                       mencari tamu yang sudah terdaftar saat KTP dipindai
--   phone, email      : kontak untuk undangan dan konfirmasi janji temu;
--                       phone disimpan tanpa spasi atau tanda hubung
--   organization_name : perusahaan atau instansi asal tamu; kosong untuk
--                       tamu pribadi (pelamar kerja, keluarga karyawan)
--   is_blacklisted    : TRUE berarti resepsionis harus menolak atau meminta
--                       persetujuan security sebelum tamu masuk
--   blacklist_reason  : alasan daftar hitam, wajib diisi bila
--                       is_blacklisted = TRUE
--   is_active         : FALSE untuk data pengunjung lama yang tidak perlu
--                       muncul lagi di pencarian resepsionis
--
-- Tabel referensi contoh data:
--
-- +--------------+----------------+--------+----------+------------------+---------------+------------------------------+----------------+
-- | visitor_code | full_name      | gender | id_type  | id_number        | phone         | organization_name            | is_blacklisted |
-- +--------------+----------------+--------+----------+------------------+---------------+------------------------------+----------------+
-- | VIS-0001     | Hendra Gunawan | male   | ktp      | 3174051208850003 | 081200000301  | PT Mitra Logistik            | false          |
-- | VIS-0002     | Maya Sari      | female | ktp      | 3273016504900002 | 081300000302  | Dinas Perindustrian          | false          |
-- | VIS-0003     | Kenji Watanabe | male   | passport | TZ1234567        | +819000000303 | Watanabe Machinery Co., Ltd. | false          |
-- | VIS-0004     | Rahmat Hidayat | male   | sim      | 900112345678     | 085700000304  | (kosong)                     | false          |
-- | VIS-0005     | Joko Susilo    | male   | ktp      | 3578101503800007 | 081900000305  | CV Sinar Promosi             | true           |
-- +--------------+----------------+--------+----------+------------------+---------------+------------------------------+----------------+
--
-- Keterangan baris:
--   VIS-0001 : kurir ekspedisi langganan gudang, datang hampir tiap minggu
--   VIS-0002 : petugas dinas yang datang untuk verifikasi data industri
--   VIS-0003 : teknisi WNA dari pemasok mesin CNC, nomor telepon format
--              internasional
--   VIS-0004 : pelamar kerja yang datang wawancara; tanpa instansi
--   VIS-0005 : sales promosi yang pernah masuk area gudang tanpa izin;
--              blacklist_reason = 'Masuk area gudang tanpa pendamping,
--              2026-03-12' (nama dan nomor di atas semuanya fiktif)
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. Nomor identitas dan foto KTP adalah data pribadi yang dilindungi UU
--    Pelindungan Data Pribadi: tampilkan NIK tersamar di layar resepsionis
--    (3174********0003), batasi siapa yang boleh melihat nomor lengkapnya
--    dan tetapkan masa simpan data tamu yang sudah lama tidak berkunjung.
-- 2. Jangan menahan KTP asli tamu sebagai jaminan kartu tamu; cukup catat
--    jenis dan nomornya di sini dan serahkan kartu tamu bernomor (lihat
--    guest_book.badge_number).
-- 3. id_number sengaja tidak dibuat UNIQUE: tamu asing bisa berganti paspor
--    dan data lama kadang tanpa nomor. Cegah duplikat di aplikasi dengan
--    mencari (id_type, id_number) lewat idx_visitors_id_number sebelum
--    membuat pengunjung baru.
-- 4. Aturan "blacklist_reason wajib bila is_blacklisted = TRUE" melibatkan
--    dua kolom, jadi tidak ditulis sebagai CHECK; validasi di aplikasi dan
--    catat siapa yang mengubahnya (updated_by).
-- 5. Pengunjung yang sudah punya riwayat di guest_book tidak bisa dihapus
--    (guest_book.visitor_id memakai ON DELETE RESTRICT); set
--    is_active = FALSE, atau anonimkan nama dan nomor identitasnya bila ada
--    permintaan penghapusan data pribadi.
-- 6. QR undangan berisi token acak yang dipetakan ke kunjungan, bukan
--    visitor_code atau NIK, agar kode yang bocor tidak membuka data pribadi
--    tamu dan tidak bisa ditebak untuk tamu lain.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
