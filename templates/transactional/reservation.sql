-- ============================================================================
-- RESERVATION TABLE TEMPLATE (Master-Detail)
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Reservasi kamar hotel, meja restoran atau fasilitas (ruang
--              meeting, aula): header berisi customer, tanggal check-in dan
--              check-out, jumlah tamu, kanal pemesanan, total dan deposit;
--              item berisi kamar, meja atau fasilitas yang dipesan.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel reservation dan
--              reservation_item dan diam-diam menghapus foreign key (dan view)
--              tabel lain yang merujuk ke keduanya: di katalog ini tidak ada,
--              tetapi tabel Anda sendiri bisa saja. Di database berisi data,
--              jangan jalankan ulang skrip ini; ubah tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================
--
-- ----------------------------------------------------------------------------
-- NOTES:
-- ----------------------------------------------------------------------------
-- Urutan pembuatan: master customer harus sudah ada sebelum script ini
-- dijalankan; reservation dibuat sebelum reservation_item. Urutan insert:
-- header reservasi lebih dulu, lalu baris kamar, meja atau fasilitas yang
-- dipesan.
--
-- Menghapus reservation ikut menghapus semua itemnya (CASCADE); hapus hanya
-- reservasi pending yang salah input, selebihnya batalkan lewat status
-- cancelled agar riwayat dan deposit tetap tercatat. Customer yang punya
-- reservasi tidak bisa dihapus (RESTRICT). resource_code disimpan sebagai kode
-- kamar, meja atau fasilitas tanpa foreign key, karena master kamar dan meja
-- berbeda-beda per jenis usaha; tambahkan foreign key bila aplikasi punya
-- master resource.
--
-- Relasi reservation:
--   customer_id → customer.customer_id (RESTRICT, NOT NULL)
--
-- Relasi reservation_item:
--   reservation_id → reservation.reservation_id (CASCADE, NOT NULL)
-- ============================================================================

-- Drop tables if exists (in reverse order of dependencies)
DROP TABLE IF EXISTS reservation_item CASCADE;
DROP TABLE IF EXISTS reservation CASCADE;

-- ============================================================================
-- TRANSACTION TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: reservation (HEADER)
-- Description: Header reservasi dengan tanggal menginap atau kedatangan
-- ----------------------------------------------------------------------------
CREATE TABLE reservation (
    reservation_id     VARCHAR(36) PRIMARY KEY,
    reservation_number VARCHAR(20) NOT NULL,
    reservation_date   DATE NOT NULL DEFAULT CURRENT_DATE,
    check_in_date      DATE NOT NULL,
    check_out_date     DATE NOT NULL,
    arrival_time       TIME,
    customer_id        VARCHAR(36) NOT NULL,
    booking_channel    VARCHAR(20) NOT NULL,
    guest_count        INTEGER NOT NULL DEFAULT 1,
    total_amount       NUMERIC(15,2) NOT NULL DEFAULT 0,
    deposit_amount     NUMERIC(15,2) NOT NULL DEFAULT 0,
    status             VARCHAR(20) NOT NULL DEFAULT 'pending',
    cancel_reason      VARCHAR(500),
    notes              VARCHAR(255),
    created_at         TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by         VARCHAR(70),
    updated_at         TIMESTAMP,
    updated_by         VARCHAR(70),

    CONSTRAINT uq_reservation_number UNIQUE (reservation_number),
    CONSTRAINT chk_reservation_channel CHECK (booking_channel IN ('walk_in', 'phone', 'email', 'website', 'ota')),
    CONSTRAINT chk_reservation_guest_count CHECK (guest_count > 0),
    CONSTRAINT chk_reservation_deposit CHECK (deposit_amount >= 0),
    CONSTRAINT chk_reservation_status CHECK (status IN ('pending', 'confirmed', 'checked_in', 'checked_out', 'cancelled', 'no_show')),

    CONSTRAINT fk_reservation_customer FOREIGN KEY (customer_id)
        REFERENCES customer(customer_id) ON DELETE RESTRICT
);

CREATE INDEX idx_reservation_customer ON reservation(customer_id);
CREATE INDEX idx_reservation_date ON reservation(reservation_date);
CREATE INDEX idx_reservation_check_in ON reservation(check_in_date);
CREATE INDEX idx_reservation_check_out ON reservation(check_out_date);
CREATE INDEX idx_reservation_status ON reservation(status);

-- ----------------------------------------------------------------------------
-- Table: reservation_item (DETAIL)
-- Description: Kamar, meja atau fasilitas yang dipesan dalam satu reservasi
-- ----------------------------------------------------------------------------
CREATE TABLE reservation_item (
    reservation_item_id VARCHAR(36) PRIMARY KEY,
    reservation_id      VARCHAR(36) NOT NULL,
    line_no             INTEGER NOT NULL,
    resource_type       VARCHAR(20) NOT NULL,
    resource_code       VARCHAR(20) NOT NULL,
    description         VARCHAR(255),
    quantity            INTEGER NOT NULL DEFAULT 1,
    unit_price          NUMERIC(15,2) NOT NULL DEFAULT 0,
    line_total          NUMERIC(15,2) NOT NULL DEFAULT 0,
    created_at          TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by          VARCHAR(70),
    updated_at          TIMESTAMP,
    updated_by          VARCHAR(70),

    CONSTRAINT uq_reservation_item_line UNIQUE (reservation_id, line_no),
    CONSTRAINT chk_reservation_item_line_no CHECK (line_no > 0),
    CONSTRAINT chk_reservation_item_resource_type CHECK (resource_type IN ('room', 'table', 'facility')),
    CONSTRAINT chk_reservation_item_quantity CHECK (quantity > 0),
    CONSTRAINT chk_reservation_item_unit_price CHECK (unit_price >= 0),

    CONSTRAINT fk_reservation_item_header FOREIGN KEY (reservation_id)
        REFERENCES reservation(reservation_id) ON DELETE CASCADE
);

CREATE INDEX idx_reservation_item_resource ON reservation_item(resource_code);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama reservation:
--   reservation_number : nomor reservasi, format RSV-YYYYMM-NNNN, unik;
--                        dikirim ke customer sebagai kode booking
--   reservation_date   : tanggal reservasi dibuat; selisihnya dengan
--                        check_in_date adalah lead time pemesanan
--   check_in_date      : tanggal kedatangan (kamar) atau tanggal acara (meja,
--                        fasilitas)
--   check_out_date     : tanggal keluar kamar; untuk meja dan fasilitas satu
--                        hari sama dengan check_in_date
--   arrival_time       : perkiraan jam kedatangan; wajib untuk meja restoran,
--                        opsional untuk kamar
--   booking_channel    : kanal pemesanan: walk_in, phone, email, website, ota
--                        (online travel agent)
--   guest_count        : jumlah tamu atau peserta; dasar kapasitas meja dan
--                        ruang
--   total_amount       : jumlah line_total semua item, sebelum pajak daerah
--                        dan service charge yang ditagih saat check-out
--   deposit_amount     : uang muka yang sudah diterima; dipotong dari tagihan
--                        akhir atau hangus sesuai kebijakan pembatalan
--   cancel_reason      : alasan pembatalan; wajib untuk status cancelled
--
-- Penjelasan kolom utama reservation_item:
--   resource_type : room (kamar), table (meja restoran), facility (ruang
--                   meeting, aula, lapangan)
--   resource_code : kode kamar, meja atau fasilitas (R-301, TBL-07, HALL-A)
--   quantity      : jumlah malam untuk kamar, jumlah hari atau sesi untuk
--                   fasilitas, jumlah orang (pax) untuk paket meja
--   unit_price    : tarif per malam, per hari atau per pax yang disepakati
--                   saat reservasi
--   line_total    : quantity x unit_price
--
-- Status workflow (header):
--   pending     → reservasi baru, menunggu konfirmasi atau deposit; kamar
--                 belum dikunci
--   confirmed   → dikonfirmasi (deposit diterima atau jaminan kartu); kamar,
--                 meja atau fasilitas dikunci untuk tanggal itu
--   checked_in  → tamu sudah datang; untuk kamar, folio tagihan mulai berjalan
--   checked_out → tamu sudah keluar dan tagihan akhir dibuat; reservasi
--                 selesai
--   cancelled   → dibatalkan customer atau hotel sebelum kedatangan;
--                 cancel_reason wajib
--   no_show     → tamu tidak datang sampai batas waktu tanpa membatalkan;
--                 deposit diproses sesuai kebijakan
--
-- ----------------------------------------------------------------------------
-- Prasyarat data master (HARUS di-seed lebih dulu):
-- ----------------------------------------------------------------------------
--   customer : CUST-0001, CUST-0002, CUST-0003, CUST-0004
--
-- Tabel referensi contoh data (reservation):
-- (kolom foreign key ditulis dengan kode master-nya, bukan UUID)
--
-- +--------------------+------------------+---------------+----------------+-----------+-------------+--------------+----------------+-------------+
-- | reservation_number | reservation_date | check_in_date | check_out_date | customer  | guest_count | total_amount | deposit_amount | status      |
-- +--------------------+------------------+---------------+----------------+-----------+-------------+--------------+----------------+-------------+
-- | RSV-202605-0001    | 2026-05-04       | 2026-05-14    | 2026-05-16     | CUST-0001 |          25 |  10400000.00 |     3120000.00 | confirmed   |
-- | RSV-202605-0002    | 2026-05-06       | 2026-05-08    | 2026-05-10     | CUST-0003 |           2 |   1300000.00 |      650000.00 | checked_out |
-- | RSV-202605-0003    | 2026-05-11       | 2026-05-15    | 2026-05-15     | CUST-0004 |           8 |   1200000.00 |      500000.00 | no_show     |
-- | RSV-202605-0004    | 2026-05-07       | 2026-05-20    | 2026-05-22     | CUST-0002 |           1 |   1700000.00 |           0.00 | cancelled   |
-- | RSV-202605-0005    | 2026-05-19       | 2026-05-26    | 2026-05-28     | CUST-0002 |           1 |   1700000.00 |     1700000.00 | checked_in  |
-- | RSV-202605-0006    | 2026-05-27       | 2026-06-04    | 2026-06-04     | CUST-0001 |          30 |   3500000.00 |           0.00 | pending     |
-- +--------------------+------------------+---------------+----------------+-----------+-------------+--------------+----------------+-------------+
--
-- Tabel referensi contoh data (reservation_item):
--
-- +-----------------+---------+---------------+---------------+--------------------------------------+----------+------------+------------+
-- | reservation     | line_no | resource_type | resource_code | description                          | quantity | unit_price | line_total |
-- +-----------------+---------+---------------+---------------+--------------------------------------+----------+------------+------------+
-- | RSV-202605-0001 |       1 | room          | R-301         | Deluxe double, 2 malam               |        2 |  850000.00 | 1700000.00 |
-- | RSV-202605-0001 |       2 | room          | R-302         | Deluxe double, 2 malam               |        2 |  850000.00 | 1700000.00 |
-- | RSV-202605-0001 |       3 | facility      | HALL-A        | Ruang meeting 30 orang, 2 hari       |        2 | 3500000.00 | 7000000.00 |
-- | RSV-202605-0002 |       1 | room          | R-205         | Superior twin, 2 malam               |        2 |  650000.00 | 1300000.00 |
-- | RSV-202605-0003 |       1 | table         | TBL-07        | Paket makan malam per pax            |        8 |  150000.00 | 1200000.00 |
-- | RSV-202605-0004 |       1 | room          | R-301         | Deluxe double, 2 malam               |        2 |  850000.00 | 1700000.00 |
-- | RSV-202605-0005 |       1 | room          | R-302         | Deluxe double, 2 malam (prepaid OTA) |        2 |  850000.00 | 1700000.00 |
-- | RSV-202605-0006 |       1 | facility      | HALL-A        | Ruang meeting 30 orang, 1 hari       |        1 | 3500000.00 | 3500000.00 |
-- +-----------------+---------+---------------+---------------+--------------------------------------+----------+------------+------------+
--
-- Perhitungan RSV-202605-0001: 1700000.00 + 1700000.00 + 7000000.00 =
-- total_amount 10400000.00; deposit 30% = 3120000.00. RSV-202605-0004
-- cancelled dengan cancel_reason "Perjalanan dinas customer dibatalkan";
-- RSV-202605-0003 no_show sehingga deposit 500000.00 hangus sesuai kebijakan
-- restoran.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. Cegah double booking: sebelum confirmed, pastikan tidak ada
--    reservation_item lain dengan resource_code yang sama yang tanggalnya
--    beririsan (check_in_date < check_out_date lain dan check_out_date >
--    check_in_date lain) pada reservasi berstatus confirmed atau checked_in.
--    Jalankan pengecekan dan insert dalam satu transaksi dengan penguncian,
--    karena aturan ini tidak bisa ditulis sebagai UNIQUE.
-- 2. Aturan check_out_date >= check_in_date dan check_in_date >=
--    reservation_date melibatkan dua kolom sehingga tidak ditulis sebagai
--    CHECK; validasi di aplikasi.
-- 3. total_amount adalah nilai turunan dari item; hitung ulang setiap kali
--    item berubah, dalam transaksi database yang sama. Pajak daerah (PB1) dan
--    service charge ditambahkan pada tagihan akhir (folio atau sales_invoice),
--    bukan di reservasi.
-- 4. deposit_amount dicatat juga sebagai penerimaan kas (cash_receipt) dengan
--    akun uang muka; saat checked_out deposit dipotong dari tagihan, saat
--    no_show atau pembatalan terlambat deposit diakui sebagai pendapatan.
-- 5. Job harian mengubah reservasi confirmed menjadi no_show bila tamu belum
--    check-in sampai batas waktu (misalnya pukul 23:59 hari kedatangan untuk
--    kamar, 30 menit setelah arrival_time untuk meja).
-- 6. Reservasi dari OTA biasanya sudah dibayar penuh (prepaid) dan membawa
--    nomor booking OTA; simpan nomor itu di notes atau tambahkan kolom
--    referensi eksternal bila integrasi channel manager dipakai.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
